#include "win/assets/GLTestWindow.h"

namespace {

constexpr char kClassName[] = "DrizzletAssetsTestWindow";

LRESULT CALLBACK TestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterTestClass() {
  WNDCLASSA windowClass = {};
  windowClass.style = CS_OWNDC;
  windowClass.lpfnWndProc = TestWindowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = kClassName;
  RegisterClassA(&windowClass);  // fails harmlessly when already registered
}

}  // namespace

GLTestWindow::GLTestWindow(int width, int height, bool visible) : width_(width), height_(height) {
  RegisterTestClass();
  window_ = CreateWindowExA(0, kClassName, "assets test", WS_POPUP | (visible ? WS_VISIBLE : 0), 0, 0, width,
                            height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!window_) {
    return;
  }
  dc_ = GetDC(window_);
  PIXELFORMATDESCRIPTOR format = {};
  format.nSize = sizeof format;
  format.nVersion = 1;
  format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  format.iPixelType = PFD_TYPE_RGBA;
  format.cColorBits = 24;
  format.cAlphaBits = 8;
  format.cDepthBits = 24;
  const int index = ChoosePixelFormat(dc_, &format);
  if (index == 0 || !SetPixelFormat(dc_, index, &format)) {
    return;
  }
  HGLRC context = wglCreateContext(dc_);
  if (context && wglMakeCurrent(dc_, context)) {
    context_ = context;
    glViewport(0, 0, width, height);
  } else if (context) {
    wglDeleteContext(context);
  }
}

GLTestWindow::~GLTestWindow() {
  if (context_) {
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(context_);
  }
  if (dc_) {
    ReleaseDC(window_, dc_);
  }
  if (window_) {
    DestroyWindow(window_);
  }
}

std::vector<std::uint8_t> GLTestWindow::ReadBackBuffer() const {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3);
  glFinish();
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}
