#include "COMMON/GLContext.h"

#include <vector>

#include "COMMON/EncodedText.h"
#include "COMMON/PixelFormatScore.h"
#include "COMMON/ProcessorLimit.h"

// The scoring code carries its own copies of these system values; a mismatch stops the build
// instead of silently skewing the choice.
static_assert(PixelFormatFlags::kDoubleBuffer == PFD_DOUBLEBUFFER);
static_assert(PixelFormatFlags::kDrawToWindow == PFD_DRAW_TO_WINDOW);
static_assert(PixelFormatFlags::kSupportOpenGL == PFD_SUPPORT_OPENGL);
static_assert(PixelFormatFlags::kGenericFormat == PFD_GENERIC_FORMAT);
static_assert(PixelFormatFlags::kGenericAccelerated == PFD_GENERIC_ACCELERATED);
static_assert(PixelFormatFlags::kTypeRgba == PFD_TYPE_RGBA);

namespace {

constexpr BYTE kFallbackColorBits = 24;
constexpr BYTE kFallbackDepthBits = 32;

void ShowContextError(const char* text) { MessageBoxA(nullptr, text, EncodedText(ENCODED_TEXT("Error")), MB_OK); }

// The system's choice for double-buffered 24-bit colour with a 32-bit depth buffer.
int ChooseFallbackFormat(HDC dc, PIXELFORMATDESCRIPTOR& pfd) {
  pfd = PIXELFORMATDESCRIPTOR{};
  pfd.nSize = sizeof pfd;
  pfd.nVersion = 1;
  pfd.dwFlags = PFD_DOUBLEBUFFER | PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_GENERIC_ACCELERATED;
  pfd.iPixelType = PFD_TYPE_RGBA;
  pfd.cColorBits = kFallbackColorBits;
  pfd.cDepthBits = kFallbackDepthBits;
  pfd.iLayerType = PFD_MAIN_PLANE;
  return ChoosePixelFormat(dc, &pfd);
}

}  // namespace

std::vector<PixelFormatTraits> DescribePixelFormats(HDC dc) {
  std::vector<PixelFormatTraits> formats;
  PIXELFORMATDESCRIPTOR pfd{};
  // The system numbers pixel formats from 1, so index 1 lands in formats[0]. PickPixelFormat adds
  // the 1 back, which holds only while no format is skipped here.
  for (int index = 1; DescribePixelFormat(dc, index, sizeof pfd, &pfd) != 0; ++index) {
    formats.push_back({pfd.dwFlags, pfd.iPixelType, pfd.cColorBits, pfd.cDepthBits});
  }
  return formats;
}

static_assert(sizeof(PIXELFORMATDESCRIPTOR) == 40, "the descriptor size the system expects");

bool CreateGLContext(HDC dc, HGLRC* context, int* formatIndex, int rendererProcessors) {
  if (!context) return false;
  // The driver may start with the first look at the pixel formats and start
  // its threads with the context.
  const ProcessorLimit limit(rendererProcessors);
  PIXELFORMATDESCRIPTOR pfd{};
  int format = PickPixelFormat(DescribePixelFormats(dc));
  if (format != 0) {
    if (DescribePixelFormat(dc, format, sizeof pfd, &pfd) == 0) {
      ShowContextError(EncodedText(ENCODED_TEXT("DescribePixelFormat() failed.")));
      return false;
    }
  } else {
    format = ChooseFallbackFormat(dc, pfd);
    if (format == 0) {
      ShowContextError(EncodedText(ENCODED_TEXT("ChoosePixelFormat() failed.")));
      return false;
    }
  }
  if (!SetPixelFormat(dc, format, &pfd)) {
    ShowContextError(EncodedText(ENCODED_TEXT("SetPixelFormat() failed.")));
    return false;
  }
  if (formatIndex) *formatIndex = format;
  *context = wglCreateContext(dc);
  if (!*context) return false;
  return wglMakeCurrent(dc, *context) != FALSE;
}

bool DeleteGLContext(HDC dc, HGLRC context) {
  if (!wglMakeCurrent(dc, nullptr)) return false;
  return wglDeleteContext(context) != FALSE;
}

bool GLContext::Create(HDC dc, int rendererProcessors) {
  if (dc == nullptr || Holds()) return false;
  HGLRC context = nullptr;
  if (!CreateGLContext(dc, &context, nullptr, rendererProcessors)) {
    if (context != nullptr) DeleteGLContext(dc, context);
    return false;
  }
  dc_ = dc;
  context_ = context;
  return true;
}

bool GLContext::Release() {
  if (!Holds()) return true;
  // The result is saved before the members are cleared, so a later Release, such as the
  // destructor's, finds nothing held and returns true.
  const bool released = DeleteGLContext(dc_, context_);
  dc_ = nullptr;
  context_ = nullptr;
  return released;
}
