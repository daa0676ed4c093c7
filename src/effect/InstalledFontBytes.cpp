#include "effect/InstalledFontBytes.h"

#include <algorithm>

#include "COMMON/GdiObjects.h"
#include "effect/FontCollection.h"

namespace {

// GetFontData's table of a whole collection, "ttcf" as the DWORD it reads.
constexpr DWORD kCollectionTable = 0x66637474;

// GetFontData's bytes of a table (0: the whole face), empty when it has none.
std::vector<std::uint8_t> FontData(HDC dc, DWORD table, DWORD offset, DWORD size) {
  std::vector<std::uint8_t> bytes(size);
  if (size == 0 || GetFontData(dc, table, offset, bytes.data(), size) != size) bytes.clear();
  return bytes;
}

std::vector<std::uint8_t> WholeTable(HDC dc, DWORD table) {
  const DWORD size = GetFontData(dc, table, 0, nullptr, 0);
  return size == GDI_ERROR ? std::vector<std::uint8_t>() : FontData(dc, table, 0, size);
}

}  // namespace

bool InstalledFontBytes(const std::wstring& face, LONG weight, bool italic, std::vector<std::uint8_t>& bytes,
                        int& faceIndex) {
  LOGFONTW wanted{};
  if (face.empty() || face.size() >= LF_FACESIZE) return false;
  std::copy(face.begin(), face.end(), wanted.lfFaceName);
  wanted.lfWeight = weight;
  wanted.lfItalic = italic ? TRUE : FALSE;
  wanted.lfCharSet = DEFAULT_CHARSET;
  wanted.lfOutPrecision = OUT_OUTLINE_PRECIS;
  const OwnedFont font(CreateFontIndirectW(&wanted));
  const MemoryDC dc(CreateCompatibleDC(nullptr));
  if (!font || !dc) return false;
  const SelectedFont selected(dc.Get(), font.Get());
  wchar_t chosen[LF_FACESIZE] = {};
  if (!selected.Holds() || GetTextFaceW(dc.Get(), LF_FACESIZE, chosen) == 0 || lstrcmpiW(chosen, face.c_str()) != 0) {
    return false;
  }
  bytes = WholeTable(dc.Get(), kCollectionTable);
  if (!bytes.empty()) {
    const std::vector<std::uint8_t> header = FontData(dc.Get(), 0, 0, kFaceHeaderBytes);
    const std::size_t directorySize = FaceDirectoryBytes(header);
    faceIndex = CollectionFaceIndex(bytes, FontData(dc.Get(), 0, 0, static_cast<DWORD>(directorySize)));
    return faceIndex >= 0;
  }
  bytes = WholeTable(dc.Get(), 0);
  faceIndex = 0;
  return !bytes.empty();
}
