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

void RenderContext::PushEnableBits() { glPushAttrib(GL_ENABLE_BIT); }

void RenderContext::PopAttributes() { glPopAttrib(); }

void RenderContext::SetColor(float red, float green, float blue, float alpha) { glColor4f(red, green, blue, alpha); }

void RenderContext::SetBlend(GLenum source, GLenum destination) { glBlendFunc(source, destination); }

void RenderContext::SetTextureMode(GLint mode) { glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode); }

void RenderContext::SetPerspective(double fovy, double aspect, double zNear, double zFar) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  double projection[16];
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

void RenderContext::LoadMatrix(const Matrix4& matrix) { glLoadMatrixf(matrix.m); }

void RenderContext::BeginOverlay(float width, float height) {
  static constexpr float kIdentityRows[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  Matrix4 identity;
  identity.SetRows(kIdentityRows);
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
  SetBlend(GL_SRC_ALPHA, GL_ONE);
  SetOrtho(0, width, 0, height, -1, 1);
}

void RenderContext::EndOverlay() {
  PopProjection();
  PopAttributes();
}
