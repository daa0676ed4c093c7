#include "assets/FontText.h"

#include "assets/FontAtlasTable.h"
#include "assets/PrimitiveKind.h"

float FontLineStart(float x, std::uint32_t length, std::uint32_t flags) {
  const auto n = static_cast<float>(length);
  // Four characters at x = 10 start at 8 when centred and at 6 when right-aligned; with both flags
  // both shifts apply, giving 4.
  if ((flags & kFontAlignCentre) != 0) x -= n * 0.5f;
  if ((flags & kFontAlignRight) != 0) x -= n;
  return x;
}

namespace {

constexpr std::uint32_t kCornersPerCharacter = 4;

HRESULT AllocateCharacters(Mesh& mesh, std::uint32_t count) {
  HRESULT hr = mesh.AllocatePrimitives(kPrimitiveQuads, count);
  if (SUCCEEDED(hr)) hr = mesh.AllocateVertices(kCornersPerCharacter * count, false, true, false, false);
  return hr;
}

// Quad j of the mesh: one unit square with its lower left corner at (x0, y).
void SetCharacterQuad(Mesh& mesh, std::uint32_t j, float x0, float y, const FontCellCoordinates& corners) {
  const float* st = corners.st;
  const float x1 = x0 + 1.0f;
  const std::uint32_t v = kCornersPerCharacter * j;
  mesh.SetVertex(v + 0, st[0], st[1], x0, y, 0.0f);
  mesh.SetVertex(v + 1, st[2], st[3], x1, y, 0.0f);
  mesh.SetVertex(v + 2, st[4], st[5], x1, y + 1.0f, 0.0f);
  mesh.SetVertex(v + 3, st[6], st[7], x0, y + 1.0f, 0.0f);
  mesh.SetQuadIndices(j, v, v + 1, v + 2, v + 3);
}

}  // namespace

HRESULT LayoutFontText(Mesh& mesh, float x, float y, std::uint32_t flags, const char* text, std::uint32_t length) {
  if (text == nullptr || length == 0) return S_FALSE;
  const HRESULT hr = AllocateCharacters(mesh, length);
  if (FAILED(hr)) return hr;
  const FontAtlasTable& table = SharedFontAtlasTable();
  const float left = FontLineStart(x, length, flags);
  for (std::uint32_t j = 0; j < length; ++j) {
    SetCharacterQuad(mesh, j, left + static_cast<float>(j), y, table.Entry(static_cast<unsigned char>(text[j])));
  }
  return S_OK;
}

HRESULT LayoutFontCells(Mesh& mesh, float left, float y, const PlacedCell* cells, std::uint32_t count) {
  if (cells == nullptr || count == 0) return S_FALSE;
  const HRESULT hr = AllocateCharacters(mesh, count);
  if (FAILED(hr)) return hr;
  for (std::uint32_t j = 0; j < count; ++j) {
    SetCharacterQuad(mesh, j, left + static_cast<float>(cells[j].column), y, FontCellCorners(cells[j].cell));
  }
  return S_OK;
}
