#pragma once
// A 4 x 4 transform in OpenGL's column-major order, so that m can be handed to
// OpenGL unchanged: row r, column c is m[4c + r] and the translation of an
// affine transform sits at m[12], m[13], m[14]. The operations that take a
// second transform apply it on the right (this = this x T), so a chain like
// view.Translate(p); view.RotateY(a) turns an object about its own axis at p.
// A new matrix is not initialised.

#include "assets/Vector3.h"

struct Matrix4 {
  float m[16];

  void Identity();
  // Sets the values given row by row (first row first).
  void SetRows(const float rows[16]);
  void Copy(const Matrix4& other) { *this = other; }

  // out = a x b; out may be a or b.
  static void Multiply(const Matrix4& a, const Matrix4& b, Matrix4& out);
  void PostMultiply(const Matrix4& b) { Multiply(*this, b, *this); }

  void Translate(float x, float y, float z);
  // Translates by a glyph cell's position.
  template <typename Cell>
  void TranslateTo(const Cell& cell) {
    Translate(cell.position.x, cell.position.y, cell.position.z);
  }
  // Turns by angle radians about the y axis (x turns toward -z).
  void RotateY(float angle);

  Vector3 GetTranslation() const { return Vector3{m[12], m[13], m[14]}; }
};
