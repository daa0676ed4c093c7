/*
 * Forwards the render context's state changes to fixed-function OpenGL, so they take effect at
 * once on the current context and no copy is kept here. Methods that touch the projection matrix
 * select GL_PROJECTION, do their work and select GL_MODELVIEW again; the matrix loaders rely on
 * this, since they act on whichever matrix is selected. BeginOverlay and EndOverlay bracket flat
 * 2D drawing and are built from the smaller setters, so each begin needs its matching end to keep
 * the attribute and projection stacks balanced.
 */
#include "assets/OpenGL.h"

#include "assets/Perspective.h"
#include "assets/RenderContext.h"

void RenderContext::SetCapability(GLenum capability, bool on) {
  if (on) {
    glEnable(capability);
  } else {
    glDisable(capability);
  }
}

// Saves the enable flags only; values such as the blend function, colour or texture mode are
// outside this group and survive the matching pop unchanged.
void RenderContext::PushEnableBits() { glPushAttrib(GL_ENABLE_BIT); }

void RenderContext::PopAttributes() { glPopAttrib(); }

void RenderContext::SetColor(float red, float green, float blue, float alpha) { glColor4f(red, green, blue, alpha); }

void RenderContext::SetClearColor(float red, float green, float blue, float alpha) {
  glClearColor(red, green, blue, alpha);
}

void RenderContext::SetBlend(GLenum source, GLenum destination) { glBlendFunc(source, destination); }

void RenderContext::SetTextureMode(GLint mode) { glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode); }

void RenderContext::SetTexGenMode(GLint mode) {
  glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, mode);
  glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, mode);
}

void RenderContext::SetAlphaFunc(GLenum function, float reference) { glAlphaFunc(function, reference); }

void RenderContext::SetShadeModel(GLenum model) { glShadeModel(model); }

void RenderContext::SetPolygonMode(GLenum face, GLenum mode) { glPolygonMode(face, mode); }

void RenderContext::SetCullFace(GLenum face) { glCullFace(face); }

void RenderContext::SetPointSize(float size) { glPointSize(size); }

void RenderContext::SetLineWidth(float width) { glLineWidth(width); }

void RenderContext::SetPerspective(double fovy, double aspect, double zNear, double zFar) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  double projection[16];
  // The matrix is multiplied onto the identity just loaded; when PerspectiveMatrix returns false,
  // the array is not read and the projection stays the identity.
  if (PerspectiveMatrix(fovy, aspect, zNear, zFar, projection)) glMultMatrixd(projection);
  glMatrixMode(GL_MODELVIEW);
}

void RenderContext::SetOrtho(double left, double right, double bottom, double top, double zNear, double zFar) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(left, right, bottom, top, zNear, zFar);
  glMatrixMode(GL_MODELVIEW);
}

void RenderContext::PushProjection() {
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glMatrixMode(GL_MODELVIEW);
}

void RenderContext::PopProjection() {
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
}

// Replaces the matrix of the current mode, so GL_MODELVIEW must be selected if the modelview is
// meant.
void RenderContext::LoadMatrix(const Matrix4& matrix) { glLoadMatrixf(matrix.m); }

void RenderContext::LoadIdentity() { glLoadIdentity(); }

void RenderContext::SetViewport(GLint x, GLint y, GLsizei width, GLsizei height) { glViewport(x, y, width, height); }

void RenderContext::SetScissor(GLint x, GLint y, GLsizei width, GLsizei height) { glScissor(x, y, width, height); }

void RenderContext::SetClientArray(GLenum array, bool on) {
  if (on) {
    glEnableClientState(array);
  } else {
    glDisableClientState(array);
  }
}

// Stride 0 means tightly packed floats. Without a bound buffer object OpenGL keeps just the
// pointer, so data must stay valid until the drawing is done. Normals have three components by
// definition, so components is ignored for them; any other array value does nothing.
void RenderContext::SetArrayPointer(GLenum array, GLint components, const GLfloat* data) {
  switch (array) {
    case GL_VERTEX_ARRAY:
      glVertexPointer(components, GL_FLOAT, 0, data);
      break;
    case GL_TEXTURE_COORD_ARRAY:
      glTexCoordPointer(components, GL_FLOAT, 0, data);
      break;
    case GL_NORMAL_ARRAY:
      glNormalPointer(GL_FLOAT, 0, data);
      break;
    case GL_COLOR_ARRAY:
      glColorPointer(components, GL_FLOAT, 0, data);
      break;
    default:
      break;
  }
}

void RenderContext::BeginOverlay(float width, float height) {
  static constexpr float kIdentityRows[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  Matrix4 identity;
  identity.SetRows(kIdentityRows);
  // LoadMatrix writes to the selected matrix, so the mode is set first in case the caller left
  // another one active. The previous modelview matrix is overwritten, not saved.
  glMatrixMode(GL_MODELVIEW);
  LoadMatrix(identity);
  PushEnableBits();
  PushProjection();
  SetCapability(GL_DEPTH_TEST, false);
  SetCapability(GL_BLEND, true);
  SetCapability(GL_TEXTURE_2D, true);
  SetCapability(GL_LIGHTING, false);
  SetCapability(GL_CULL_FACE, false);
  SetTextureMode(GL_MODULATE);
  // Additive: a source of 0.8 at alpha 0.5 over 0.3 gives 0.4 + 0.3 = 0.7, so black adds nothing.
  SetBlend(GL_SRC_ALPHA, GL_ONE);
  SetOrtho(0, width, 0, height, -1, 1);
}

// Restores the projection and the enable flags. The identity modelview, GL_MODULATE and the
// additive blend function stay in force, so later drawing must set its own.
void RenderContext::EndOverlay() {
  PopProjection();
  PopAttributes();
}
