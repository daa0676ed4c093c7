#pragma once
// Lines of text drawn with the bitmap font: one textured unit square per
// character, in a projection whose units are character cells. A line of n
// characters at (x, y) covers (x, y) to (x + n, y + 1) at z = 0; bit 0 of the
// alignment flags centres it on x, bit 1 makes it end at x.
//
// Laying out a line is portable; drawing it needs the render context.

#include <cstdint>

#include "COMMON/PortableTypes.h"
#include "assets/Mesh.h"

class RenderContext;

inline constexpr std::uint32_t kFontAlignCentre = 1;
inline constexpr std::uint32_t kFontAlignRight = 2;
// The formatted line's buffer: at most 1023 characters and the terminator.
inline constexpr int kFontLineBuffer = 1024;

// Where a line of n characters starts for the given alignment.
float FontLineStart(float x, std::uint32_t length, std::uint32_t flags);

// Builds the quads of a line into mesh: n quads of positions and texture
// coordinates, indices 0 to 4n - 1 in order. S_FALSE (and the mesh
// untouched) for an empty line.
HRESULT LayoutFontText(Mesh& mesh, float x, float y, std::uint32_t flags, const char* text, std::uint32_t length);

// One character of a line drawn from an atlas: its column counted from the
// line's start, and its cell of the atlas (0 to 95).
struct PlacedCell {
  std::uint32_t column;
  std::int32_t cell;
};

// Builds the quads of cells of one atlas, each at (left + column, y), into
// mesh as LayoutFontText does. S_FALSE (and the mesh untouched) for none.
HRESULT LayoutFontCells(Mesh& mesh, float left, float y, const PlacedCell* cells, std::uint32_t count);

// Draws cells laid out so with the bound texture in the current colour;
// S_FALSE when there are none.
HRESULT DrawFontCells(RenderContext& context, float left, float y, const PlacedCell* cells, std::uint32_t count);

// Formats a line printf-style (cut at 1023 characters) and draws it with the
// bound font texture in the current colour: S_FALSE when the line is empty
// (nothing is drawn and no GL state changes), otherwise the draw's result.
HRESULT DrawFontText(RenderContext& context, float x, float y, std::uint32_t flags, const char* format, ...);
