/*
 * Maps a primitive kind to its OpenGL mode and index counts through a constant table.
 */
#include "assets/PrimitiveKind.h"

namespace {

// OpenGL's values of the drawing modes.
constexpr std::uint32_t kGLPoints = 0x0000;
constexpr std::uint32_t kGLLines = 0x0001;
constexpr std::uint32_t kGLLineLoop = 0x0002;
constexpr std::uint32_t kGLLineStrip = 0x0003;
constexpr std::uint32_t kGLTriangles = 0x0004;
constexpr std::uint32_t kGLTriangleStrip = 0x0005;
constexpr std::uint32_t kGLTriangleFan = 0x0006;
constexpr std::uint32_t kGLQuads = 0x0007;
constexpr std::uint32_t kGLQuadStrip = 0x0008;

// The position in the table is the kind number stored in mesh records, so the order must stay. Two
// triangles (kind 7) take 3 x 2 = 6 entries, and two quads of a strip (kind 8) take 2 x 2 + 2 = 6.
constexpr PrimitiveKindInfo kKinds[kPrimitiveKindCount] = {
    {kGLPoints, 0, 0},        {kGLPoints, 1, 0},      {kGLLineStrip, 1, 1}, {kGLLineLoop, 1, 0},  {kGLLines, 2, 0},
    {kGLTriangleStrip, 1, 2}, {kGLTriangleFan, 1, 2}, {kGLTriangles, 3, 0}, {kGLQuadStrip, 2, 2}, {kGLQuads, 4, 0},
};

}  // namespace

const PrimitiveKindInfo* FindPrimitiveKind(std::uint32_t kind) {
  return kind < kPrimitiveKindCount ? &kKinds[kind] : nullptr;
}
