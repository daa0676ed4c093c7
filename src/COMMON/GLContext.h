#pragma once
// An OpenGL rendering context for a window's device context, on a pixel
// format chosen by score: accelerated, double-buffered RGBA with a deep depth
// buffer first; the system's own choice only when no format qualifies. The
// driver starts on the processors given (RendererProcessors.h).

#include <windows.h>

#include <vector>

#include "COMMON/PixelFormatScore.h"

// On success the new context is current on the calling thread. A context that
// was created but could not be made current is still stored in *context, and
// the caller owns it. formatIndex, if given, receives the pixel format chosen.
// The process keeps to rendererProcessors processors meanwhile.
bool CreateGLContext(HDC dc, HGLRC* context, int* formatIndex = nullptr, int rendererProcessors = 1);

// Makes no context current on dc and deletes the context.
bool DeleteGLContext(HDC dc, HGLRC context);

// The rendering context of a run, with the device context it was made on
// (which belongs to the window): its one owner, which releases it when
// replaced, when released, and when destroyed.
class GLContext {
 public:
  GLContext() = default;
  GLContext(const GLContext&) = delete;
  GLContext& operator=(const GLContext&) = delete;
  ~GLContext() { Release(); }

  // A new context on dc, current on the calling thread. False for no dc or
  // when none could be made current (nothing is held then); one held before
  // must have been released.
  bool Create(HDC dc, int rendererProcessors = 1);
  // Makes no context current and deletes the held one; false when that
  // failed. Nothing is held afterwards either way.
  bool Release();
  bool Holds() const { return context_ != nullptr; }

 private:
  HDC dc_ = nullptr;
  HGLRC context_ = nullptr;
};

// The traits that the choice looks at of every pixel format of dc, index 1
// first, until the system describes no more.
std::vector<PixelFormatTraits> DescribePixelFormats(HDC dc);
