#pragma once
// The primitive kinds of a mesh (0 to 9): which OpenGL mode draws it and how
// many index entries a number of primitives takes (per primitive x count +
// extra). The GL mode values are OpenGL's own, so this table needs no GL
// header.

#include <cstdint>

inline constexpr std::uint32_t kPrimitiveKindCount = 10;
inline constexpr std::uint32_t kPrimitiveTriangles = 7;
inline constexpr std::uint32_t kPrimitiveQuads = 9;

struct PrimitiveKindInfo {
  std::uint32_t glMode;  // GL_POINTS ... GL_QUADS
  std::uint32_t indicesPerPrimitive;
  std::uint32_t extraIndices;
};

// The entry of a kind; null for a kind above 9.
const PrimitiveKindInfo* FindPrimitiveKind(std::uint32_t kind);
