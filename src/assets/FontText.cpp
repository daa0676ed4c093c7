/*
 * Turns a line of text into a mesh of unit squares, giving each character four vertices of its
 * own: room is allocated first, then each atlas cell's texture coordinates are paired with the
 * square's corners.
 */
#include "assets/FontText.h"

#include "assets/FontAtlasTable.h"
#include "assets/PrimitiveKind.h"

namespace {
constexpr std::uint32_t kCornersPerCharacter = 4;
}  // namespace

float FontLineStart(float x, std::uint32_t length, std::uint32_t flags) {
  const auto n = static_cast<float>(length);
  // Four characters at x = 10 start at 8 when centred and at 6 when right-aligned; with both flags
  // both shifts apply, giving 4.
  if ((flags & kFontAlignCentre) != 0) x -= n * 0.5f;
  if ((flags & kFontAlignRight) != 0) x -= n;
  return x;
}

HRESULT LayoutFontText(Mesh& mesh, float x, float y, std::uint32_t flags, const char* text, std::uint32_t length) {
  if (text == nullptr || length == 0) return S_FALSE;
  const std::uint32_t corners = kCornersPerCharacter * length;
  HRESULT hr = mesh.AllocatePrimitives(kPrimitiveQuads, length);
  if (SUCCEEDED(hr)) hr = mesh.AllocateVertices(corners, false, true, false, false);
  if (FAILED(hr)) return hr;

  const FontAtlasTable& table = SharedFontAtlasTable();
  const float left = FontLineStart(x, length, flags);
  for (std::uint32_t j = 0; j < length; ++j) {
    const float x0 = left + static_cast<float>(j);
    const float x1 = x0 + 1.0f;
    // The cast keeps codes from 128 on from turning negative where char is signed.
    const float* st = table.Entry(static_cast<unsigned char>(text[j])).st;
    const std::uint32_t v = kCornersPerCharacter * j;
    mesh.SetVertex(v + 0, st[0], st[1], x0, y, 0.0f);
    mesh.SetVertex(v + 1, st[2], st[3], x1, y, 0.0f);
    mesh.SetVertex(v + 2, st[4], st[5], x1, y + 1.0f, 0.0f);
    mesh.SetVertex(v + 3, st[6], st[7], x0, y + 1.0f, 0.0f);
    mesh.SetQuadIndices(j, v, v + 1, v + 2, v + 3);
  }
  return S_OK;
}
