#pragma once
// A point or direction of the scene: three single-precision floats. Like the
// plain numbers it stands for, a new vector is not initialised.

struct Vector3 {
  float x;
  float y;
  float z;

  void Set(float newX, float newY, float newZ) {
    x = newX;
    y = newY;
    z = newZ;
  }
  void Copy(const Vector3& other) { *this = other; }
  // The glyph list's sort key: the squared distance from the origin.
  float LengthSquared() const { return x * x + y * y + z * z; }

  // Components by index: 0 = x, 1 = y, 2 = z.
  float& operator[](int index) { return index == 0 ? x : (index == 1 ? y : z); }
  float operator[](int index) const { return index == 0 ? x : (index == 1 ? y : z); }
};
