/*
 * Forwards state changes straight to OpenGL, so a context must be current on the calling thread.
 * GL errors are not read back: apart from LoadMatrix refusing null, the operations return S_OK.
 * BeginOverlay and EndOverlay combine the small operations into a matched pair around 2D drawing.
 */
#include "assets/OpenGL.h"

#include "assets/Perspective.h"
#include "assets/RenderContext.h"

HRESULT RenderContext::SetCapability(GLenum capability, bool on) {
  if (on) {
    glEnable(capability);
  } else {
    glDisable(capability);
  }
  return S_OK;
}

HRESULT RenderContext::PushEnableBits() {
  glPushAttrib(GL_ENABLE_BIT);
  return S_OK;
}

HRESULT RenderContext::PopAttributes() {
  glPopAttrib();
  return S_OK;
}

HRESULT RenderContext::SetColor(float red, float green, float blue, float alpha) {
  glColor4f(red, green, blue, alpha);
  return S_OK;
}

HRESULT RenderContext::SetBlend(GLenum source, GLenum destination) {
  glBlendFunc(source, destination);
  return S_OK;
}

HRESULT RenderContext::SetTextureMode(GLint mode) {
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
  return S_OK;
}

HRESULT RenderContext::SetPerspective(double fovy, double aspect, double zNear, double zFar) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  double projection[16];
  // When PerspectiveMatrix returns false, the projection stays the identity loaded above and the
  // result is still S_OK.
  if (PerspectiveMatrix(fovy, aspect, zNear, zFar, projection)) glMultMatrixd(projection);
  glMatrixMode(GL_MODELVIEW);
  return S_OK;
}

HRESULT RenderContext::SetOrtho(double left, double right, double bottom, double top, double zNear, double zFar) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(left, right, bottom, top, zNear, zFar);
  glMatrixMode(GL_MODELVIEW);
  return S_OK;
}

HRESULT RenderContext::PushProjection() {
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glMatrixMode(GL_MODELVIEW);
  return S_OK;
}

HRESULT RenderContext::PopProjection() {
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  return S_OK;
}

HRESULT RenderContext::LoadMatrix(const Matrix4* matrix) {
  if (!matrix) {
    return E_POINTER;
  }
  glLoadMatrixf(matrix->m);
  return S_OK;
}

HRESULT RenderContext::BeginOverlay(float width, float height) {
  static constexpr float kIdentityRows[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  Matrix4 identity;
  identity.SetRows(kIdentityRows);
  // LoadMatrix replaces the top of whichever stack is selected, so the model-view stack has to be
  // chosen first.
  glMatrixMode(GL_MODELVIEW);
  LoadMatrix(&identity);
  // Both pushes must precede the changes below, or EndOverlay would bring back the overlay's
  // values instead of the caller's.
  PushEnableBits();
  PushProjection();
  SetCapability(GL_DEPTH_TEST, false);
  SetCapability(GL_BLEND, true);
  SetCapability(GL_TEXTURE_2D, true);
  SetCapability(GL_LIGHTING, false);
  SetCapability(GL_CULL_FACE, false);
  SetTextureMode(GL_MODULATE);
  SetBlend(GL_SRC_ALPHA, GL_ONE);
  // Replaces only the pushed copy of the projection. With width 640 and height 480, the point
  // (320, 240) lands in the middle of the viewport.
  SetOrtho(0, width, 0, height, -1, 1);
  return S_OK;
}

HRESULT RenderContext::EndOverlay() {
  PopProjection();
  PopAttributes();
  return S_OK;
}
