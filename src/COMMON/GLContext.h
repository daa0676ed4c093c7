#pragma once
// An OpenGL rendering context for a window's device context, on a pixel
// format chosen by score: accelerated, double-buffered RGBA with a deep depth
// buffer first; the system's own choice only when no format qualifies.

#include <windows.h>

#include <vector>

#include "COMMON/PixelFormatScore.h"

// On success the new context is current on the calling thread. A context that
// was created but could not be made current is still stored in *context, and
// the caller owns it. formatIndex, if given, receives the pixel format chosen.
bool CreateGLContext(HDC dc, HGLRC* context, int* formatIndex = nullptr);

// Makes no context current on dc and deletes the context.
bool DeleteGLContext(HDC dc, HGLRC context);

// The traits that the choice looks at of every pixel format of dc, index 1
// first, until the system describes no more.
std::vector<PixelFormatTraits> DescribePixelFormats(HDC dc);
