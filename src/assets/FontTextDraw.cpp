// Drawing a line of bitmap-font text: format, lay out, one indexed draw.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "assets/FontText.h"
#include "assets/RenderContext.h"

HRESULT DrawFontText(RenderContext& context, float x, float y, std::uint32_t flags, const char* format, ...) {
  if (format == nullptr) return E_POINTER;
  char line[kFontLineBuffer];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  // A longer line is cut to what the buffer holds.
  line[kFontLineBuffer - 1] = '\0';
  const auto length = static_cast<std::uint32_t>(std::strlen(line));
  if (length == 0) return S_FALSE;

  Mesh mesh;
  const HRESULT laidOut = LayoutFontText(mesh, x, y, flags, line, length);
  if (laidOut != S_OK) return laidOut;
  return context.DrawMesh(&mesh);
}

HRESULT DrawFontCells(RenderContext& context, float left, float y, const PlacedCell* cells, std::uint32_t count) {
  Mesh mesh;
  const HRESULT laidOut = LayoutFontCells(mesh, left, y, cells, count);
  if (laidOut != S_OK) return laidOut;
  return context.DrawMesh(&mesh);
}
