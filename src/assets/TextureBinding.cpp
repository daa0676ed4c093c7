#include "assets/TextureBinding.h"

#include <cstdio>

#include "assets/OpenGL.h"
#include "assets/RenderContext.h"
#include "assets/RescaleTexture.h"

namespace {

// Debug traces are formatted into buffers of this many bytes.
constexpr std::size_t kTraceBufferBytes = 1024;
constexpr int kMaxPendingErrors = 16;

void TraceRescale(const RenderSeams& seams, const Texture& texture, GLint width, GLint height) {
  if (!seams.debugTrace) {
    return;
  }
  char line[kTraceBufferBytes];
  std::snprintf(line, sizeof line, "Rescaling texture, %s %dx%d resizing to %dx%d\n", texture.Name().c_str(),
                static_cast<int>(texture.Width()), static_cast<int>(texture.Height()), static_cast<int>(width),
                static_cast<int>(height));
  seams.debugTrace(line);
}

// Brings the texture within OpenGL's maximum size, if it exceeds it.
HRESULT FitToMaximum(const RenderSeams& seams, Texture* texture) {
  const GLint maximum = seams.maxTextureSize ? seams.maxTextureSize() : 0;
  if (maximum <= 0 || (texture->Width() <= maximum && texture->Height() <= maximum)) {
    return S_OK;
  }
  const GLint width = texture->Width() > maximum ? maximum : texture->Width();
  const GLint height = texture->Height() > maximum ? maximum : texture->Height();
  TraceRescale(seams, *texture, width, height);
  return RescaleTexture(texture, width, height);
}

// Level 0 of the bound texture from the pixels; repeat wrapping, linear
// filtering without mipmaps, GL_DECAL (the environment belongs to the texture
// unit, so a caller that wants another mode sets it before drawing).
void Upload(const Texture& texture) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  const GLenum format = texture.Channels() == 4 ? GL_RGBA : GL_RGB;
  glTexImage2D(GL_TEXTURE_2D, 0, texture.Channels(), texture.Width(), texture.Height(), 0, format, GL_UNSIGNED_BYTE,
               texture.Pixels());
}

}  // namespace

HRESULT DeleteGLTexture(Texture* texture) {
  if (!texture) {
    return E_POINTER;
  }
  if (texture->GLName() == 0) {
    return S_FALSE;
  }
  const GLuint name = texture->GLName();
  glDeleteTextures(1, &name);
  texture->SetGLName(0);
  return S_OK;
}

HRESULT RenderContext::BindTexture(Texture* texture) {
  if (!texture) {
    return E_POINTER;
  }
  if (texture->UploadPending()) {
    DeleteGLTexture(texture);
  }
  if (texture->GLName() != 0) {
    glBindTexture(GL_TEXTURE_2D, texture->GLName());
    return S_OK;
  }
  if (!texture->HasPixels()) {
    return E_FAIL;
  }
  const HRESULT fitted = FitToMaximum(seams_, texture);
  if (FAILED(fitted)) {
    return fitted;
  }
  // Errors left by earlier calls would otherwise be taken for this upload's.
  // OpenGL keeps one flag per kind of error, so a few reads clear them all;
  // the bound keeps a context that reports errors forever from hanging here.
  for (int i = 0; i < kMaxPendingErrors && glGetError() != GL_NO_ERROR; ++i) {
  }
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  Upload(*texture);
  if (glGetError() != GL_NO_ERROR) {
    // Rejected: the texture stays without a GL name and the next bind tries
    // again; the name generated for it is given back.
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteTextures(1, &name);
    return S_OK;
  }
  texture->SetGLName(name);
  texture->SetUploadPending(false);
  return S_OK;
}
