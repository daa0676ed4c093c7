#include "support/x11/OffscreenGL.h"

namespace {

// RGB of the screen's depth: a deeper pbuffer than the screen fails when the
// software rasteriser puts its pixels.
GLXFBConfig ChooseConfig(Display* display) {
  const int attributes[] = {GLX_DRAWABLE_TYPE, GLX_PBUFFER_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT, GLX_RED_SIZE, 8,
                            GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8, GLX_DEPTH_SIZE, 24, None};
  int count = 0;
  GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), attributes, &count);
  GLXFBConfig chosen = configs && count > 0 ? configs[0] : nullptr;
  if (configs) XFree(configs);
  return chosen;
}

}  // namespace

OffscreenGL::OffscreenGL(const char* display, int width, int height) : width_(width), height_(height) {
  display_ = XOpenDisplay(display);
  if (!display_) return;
  GLXFBConfig config = ChooseConfig(display_);
  if (!config) return;
  const int size[] = {GLX_PBUFFER_WIDTH, width, GLX_PBUFFER_HEIGHT, height, None};
  pbuffer_ = glXCreatePbuffer(display_, config, size);
  context_ = glXCreateNewContext(display_, config, GLX_RGBA_TYPE, nullptr, True);
  current_ = pbuffer_ && context_ && glXMakeContextCurrent(display_, pbuffer_, pbuffer_, context_);
}

OffscreenGL::~OffscreenGL() {
  if (!display_) return;
  glXMakeContextCurrent(display_, None, None, nullptr);
  if (context_) glXDestroyContext(display_, context_);
  if (pbuffer_) glXDestroyPbuffer(display_, pbuffer_);
  // The connection is left open until the process ends: closing it unloads
  // the GL driver, and an allocation the driver leaves behind would then
  // reach the leak check with no module to name it by or suppress it with.
  XFlush(display_);
}

std::vector<std::uint8_t> OffscreenGL::Pixels() const {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  glFinish();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return rgba;
}
