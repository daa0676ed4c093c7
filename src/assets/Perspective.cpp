/*
 * Fills an OpenGL projection matrix after refusing inputs that would divide by zero.
 */
#include "assets/Perspective.h"

#include <cmath>
#include <numbers>

bool PerspectiveMatrix(double fovy, double aspect, double zNear, double zFar, double (&out)[16]) {
  // Half the angle in radians: 90 degrees gives pi / 4 and a cotangent of about 1.
  const double radians = fovy / 2 * std::numbers::pi / 180;
  const double deltaZ = zFar - zNear;
  const double sine = std::sin(radians);
  if (deltaZ == 0 || sine == 0 || aspect == 0) return false;
  const double cotangent = std::cos(radians) / sine;
  for (double& value : out) value = 0;
  out[0] = cotangent / aspect;
  out[5] = cotangent;
  out[10] = -(zFar + zNear) / deltaZ;
  // Puts -z into w, so the division by w shrinks what is farther away.
  out[11] = -1;
  out[14] = -2 * zNear * zFar / deltaZ;
  return true;
}
