#include "effect/InstalledFontBytes.h"

#include <windows.h>

#include <cwchar>
#include <new>
#include <optional>
#include <string>

#include "COMMON/GdiHandle.h"
#include "effect/FontCollectionFace.h"

namespace {

// GetFontData's table name for the whole collection file: 'ttcf' as a
// little-endian DWORD.
constexpr DWORD kCollectionTable = 0x66637474;
// Any height: the bytes are the same at every size.
constexpr LONG kProbeHeight = -64;
// No font file the builder reads is larger; a bigger answer is no font.
constexpr DWORD kLargestFontFile = 256u << 20;

std::optional<LOGFONTW> FaceDescription(const std::wstring& face, LONG weight, bool italic) {
  LOGFONTW font{};
  if (face.empty() || face.size() >= LF_FACESIZE) return std::nullopt;
  std::wmemcpy(font.lfFaceName, face.c_str(), face.size() + 1);
  font.lfHeight = kProbeHeight;
  font.lfWeight = weight > 0 ? weight : FW_NORMAL;
  font.lfItalic = italic ? TRUE : FALSE;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_TT_ONLY_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  return font;
}

// True when the font the context holds is the face asked for, not a stand-in.
bool HoldsFace(HDC dc, const LOGFONTW& asked) {
  wchar_t held[LF_FACESIZE] = {};
  return GetTextFaceW(dc, LF_FACESIZE, held) > 0 && lstrcmpiW(held, asked.lfFaceName) == 0;
}

// The bytes GetFontData gives of the table (0: the face's file or, in a
// collection, the face's part), from its start.
bool ReadFontData(HDC dc, DWORD table, std::vector<std::uint8_t>& bytes, DWORD wanted = 0) {
  const DWORD size = wanted != 0 ? wanted : GetFontData(dc, table, 0, nullptr, 0);
  if (size == GDI_ERROR || size == 0 || size > kLargestFontFile) return false;
  bytes.resize(size);
  return GetFontData(dc, table, 0, bytes.data(), size) == size;
}

// The collection's face that the context holds, by its table directory.
std::optional<int> HeldFaceIndex(HDC dc, const std::vector<std::uint8_t>& collection) {
  std::vector<std::uint8_t> directory;
  constexpr DWORD kOffsetTable = 12;
  if (!ReadFontData(dc, 0, directory, kOffsetTable)) return std::nullopt;
  const std::optional<std::size_t> size = FaceDirectorySize(directory);
  if (!size || !ReadFontData(dc, 0, directory, static_cast<DWORD>(*size))) return std::nullopt;
  return FaceIndexInCollection(collection, directory);
}

}  // namespace

bool InstalledFontBytes(const std::wstring& face, LONG weight, bool italic, std::vector<std::uint8_t>& bytes,
                        int& faceIndex) {
  const std::optional<LOGFONTW> asked = FaceDescription(face, weight, italic);
  if (!asked) return false;
  const OwnedFont font(CreateFontIndirectW(&*asked));
  const OwnedMemoryDC dc(CreateCompatibleDC(nullptr));
  if (!font || !dc) return false;
  const SelectedObject selected(dc.Get(), font.Get());
  if (!selected.Selected() || !HoldsFace(dc.Get(), *asked)) return false;
  try {
    if (GetFontData(dc.Get(), kCollectionTable, 0, nullptr, 0) == GDI_ERROR) {
      faceIndex = 0;
      return ReadFontData(dc.Get(), 0, bytes);
    }
    if (!ReadFontData(dc.Get(), kCollectionTable, bytes)) return false;
    const std::optional<int> index = HeldFaceIndex(dc.Get(), bytes);
    if (!index) return false;
    faceIndex = *index;
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}
