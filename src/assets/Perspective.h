#pragma once
// The perspective projection of the GL utility library, computed here so that
// the drawing needs no library beyond OpenGL itself: the same doubles, in the
// same order, give the same matrix bit for bit.

// The projection for a vertical field of view fovy in degrees, the aspect
// width / height and the near and far planes, column-major as OpenGL takes
// it. False (and out untouched) for a degenerate one: equal planes, a zero
// field of view or a zero aspect, which the library ignores.
bool PerspectiveMatrix(double fovy, double aspect, double zNear, double zFar, double (&out)[16]);
