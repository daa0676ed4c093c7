/*
 * Turns stored message bytes into characters and proposes installed fonts for a character.
 * Characters goes from the ANSI code page through UTF-16 to UTF-32. FacesFor maps a character to a
 * script, the script to preferred faces and GDI character sets, and returns the installed ones in
 * order of preference; FaceBytes then takes one of those names. The enumerated faces are kept per
 * character set in installed_, which const methods fill.
 */
#include "effect/GdiMessageSystem.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "COMMON/GdiHandle.h"
#include "COMMON/Utf16Text.h"
#include "effect/InstalledFontBytes.h"
#include "effect/MessageText.h"

namespace {

// The built-in message face is bold; a bold face of another font matches it best.
constexpr LONG kBuiltInWeight = FW_BOLD;

// Faces that ship with Windows 7 to 11, by script.
const wchar_t* const kLatinFaces[] = {L"Segoe UI", L"Arial", L"Tahoma", L"Microsoft Sans Serif", L"Segoe UI Symbol"};
const wchar_t* const kHebrewArabicFaces[] = {L"Segoe UI", L"Arial", L"Tahoma"};
const wchar_t* const kDevanagariFaces[] = {L"Nirmala UI", L"Mangal"};
const wchar_t* const kThaiFaces[] = {L"Leelawadee UI", L"Tahoma"};
const wchar_t* const kJapaneseFaces[] = {L"Meiryo", L"Yu Gothic", L"MS Gothic"};
const wchar_t* const kSimplifiedChineseFaces[] = {L"Microsoft YaHei", L"SimSun"};
const wchar_t* const kTraditionalChineseFaces[] = {L"Microsoft JhengHei", L"PMingLiU"};
const wchar_t* const kKoreanFaces[] = {L"Malgun Gothic", L"Gulim"};

struct FaceList {
  const wchar_t* const* faces;
  std::size_t count;
};
template <std::size_t N>
constexpr FaceList ListOf(const wchar_t* const (&faces)[N]) {
  return {faces, N};
}

enum class Script { Latin, Greek, Cyrillic, Hebrew, Arabic, Devanagari, Thai, Hangul, Kana, Han };

struct ScriptRange {
  char32_t first, last;
  Script script;
};
// Both ends are inclusive and no two ranges overlap, so their order does not affect the result. A
// character in none of them counts as Latin.
const ScriptRange kScriptRanges[] = {
    {0x0370, 0x03FF, Script::Greek},      {0x0400, 0x052F, Script::Cyrillic}, {0x0590, 0x05FF, Script::Hebrew},
    {0x0600, 0x06FF, Script::Arabic},     {0x0750, 0x077F, Script::Arabic},   {0x0900, 0x097F, Script::Devanagari},
    {0x0E00, 0x0E7F, Script::Thai},       {0x1100, 0x11FF, Script::Hangul},   {0x3000, 0x303F, Script::Han},
    {0x3040, 0x30FF, Script::Kana},       {0x3130, 0x318F, Script::Hangul},   {0x31F0, 0x31FF, Script::Kana},
    {0x3400, 0x4DBF, Script::Han},        {0x4E00, 0x9FFF, Script::Han},      {0xAC00, 0xD7AF, Script::Hangul},
    {0xF900, 0xFAFF, Script::Han},        {0xFB50, 0xFDFF, Script::Arabic},   {0xFE70, 0xFEFF, Script::Arabic},
    {0xFF00, 0xFF64, Script::Han},        {0xFF65, 0xFF9F, Script::Kana},     {0xFFA0, 0xFFEF, Script::Han},
};

Script ScriptOf(char32_t c) {
  for (const ScriptRange& range : kScriptRanges) {
    if (c >= range.first && c <= range.last) return range.script;
  }
  return Script::Latin;
}

// The user's CJK language by the ANSI code page: 0 Simplified Chinese (and
// any other page), 1 Japanese, 2 Traditional Chinese, 3 Korean.
std::size_t CjkLanguage() {
  // The numbers are positions in the lists of HanFaces and HanCharsets, so those must keep the
  // order Simplified Chinese, Japanese, Traditional Chinese, Korean.
  switch (GetACP()) {
    case 932: return 1;
    case 950: return 2;
    case 949: return 3;
    default: return 0;
  }
}

// Han characters look as the user's language writes them: the faces and the
// character set of the code page's language first, then the others.
template <class T>
std::vector<T> UsersLanguageFirst(std::vector<T> byLanguage) {
  // Code page 949 gives 3, so the Korean entry moves to the front, followed by Simplified Chinese,
  // Japanese and Traditional Chinese. The list needs at least four entries for the middle iterator
  // to be valid.
  std::rotate(byLanguage.begin(), byLanguage.begin() + static_cast<std::ptrdiff_t>(CjkLanguage()), byLanguage.end());
  return byLanguage;
}

std::vector<FaceList> HanFaces() {
  return UsersLanguageFirst<FaceList>({ListOf(kSimplifiedChineseFaces), ListOf(kJapaneseFaces),
                                       ListOf(kTraditionalChineseFaces), ListOf(kKoreanFaces)});
}

std::vector<BYTE> HanCharsets() {
  return UsersLanguageFirst<BYTE>({GB2312_CHARSET, SHIFTJIS_CHARSET, CHINESEBIG5_CHARSET, HANGUL_CHARSET});
}

// The listed faces of a script, and the character sets GDI lists its other faces under.
struct ScriptFaces {
  std::vector<FaceList> lists;
  std::vector<BYTE> charsets;
};

ScriptFaces FacesOfScript(Script script) {
  switch (script) {
    case Script::Greek: return {{ListOf(kLatinFaces)}, {GREEK_CHARSET}};
    case Script::Cyrillic: return {{ListOf(kLatinFaces)}, {RUSSIAN_CHARSET}};
    case Script::Hebrew: return {{ListOf(kHebrewArabicFaces)}, {HEBREW_CHARSET}};
    case Script::Arabic: return {{ListOf(kHebrewArabicFaces)}, {ARABIC_CHARSET}};
    // GDI has no character set for Devanagari, so the further faces are those of every character
    // set, and many of them may lack the character.
    case Script::Devanagari: return {{ListOf(kDevanagariFaces)}, {DEFAULT_CHARSET}};
    case Script::Thai: return {{ListOf(kThaiFaces)}, {THAI_CHARSET}};
    case Script::Hangul: return {{ListOf(kKoreanFaces)}, {HANGUL_CHARSET}};
    case Script::Kana: return {{ListOf(kJapaneseFaces)}, {SHIFTJIS_CHARSET}};
    case Script::Han: return {HanFaces(), HanCharsets()};
    case Script::Latin: break;
  }
  return {{ListOf(kLatinFaces)}, {DEFAULT_CHARSET}};
}

// Scalable faces only: their outlines are what the message is drawn from.
// Vertical variants ("@" names) are left out.
int CALLBACK AddScalableFace(const LOGFONTW* font, const TEXTMETRICW* metric, DWORD type, LPARAM faces) {
  const auto* extended = reinterpret_cast<const NEWTEXTMETRICEXW*>(metric);
  // OpenType faces with PostScript outlines are not reported as TrueType, so their flags are
  // tested as well.
  const bool scalable = (type & TRUETYPE_FONTTYPE) != 0 ||
                        (extended->ntmTm.ntmFlags & (NTM_PS_OPENTYPE | NTM_TT_OPENTYPE)) != 0;
  // GDI can report one family several times, for its styles and character sets; the set keeps each
  // name once.
  if (scalable && font->lfFaceName[0] != L'@') reinterpret_cast<std::set<std::wstring>*>(faces)->insert(font->lfFaceName);
  // A non-zero result keeps the enumeration going; 0 would end it at this face.
  return 1;
}

// The ANSI code page's text as UTF-16; what it cannot read becomes U+FFFD.
std::wstring AnsiText(std::string_view text) {
  // The first call only measures. The length is passed explicitly, so no terminator is needed or
  // counted; empty text or a failure gives 0 and an empty result.
  const int size = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(std::max(size, 0)), L'\0');
  if (size > 0) MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

}  // namespace

std::u32string GdiMessageSystem::Characters(std::string_view stored) const {
  const std::wstring wide = AnsiText(stored);
  std::u32string characters;
  for (std::size_t i = 0; i < wide.size(); ++i) {
    const auto unit = static_cast<char32_t>(wide[i]);
    const bool high = unit >= 0xD800 && unit <= 0xDBFF, low = unit >= 0xDC00 && unit <= 0xDFFF;
    const bool paired = high && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF;
    if (paired) {
      // The units D83D DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The increment consumes
      // the low half, which would otherwise be read again as a lone surrogate.
      characters.push_back(0x10000 + ((unit - 0xD800) << 10) + (static_cast<char32_t>(wide[++i]) - 0xDC00));
    } else {
      // A surrogate without its partner is no character and is replaced, so the result holds no
      // surrogates.
      characters.push_back(high || low ? kReplacementCharacter : unit);
    }
  }
  return characters;
}

const std::set<std::wstring>& GdiMessageSystem::InstalledFaces(BYTE charset) const {
  const auto known = installed_.find(charset);
  if (known != installed_.end()) return known->second;
  // The entry is made before the enumeration, so an empty result is remembered too, even when no
  // device context could be had. Map entries do not move on insertion, so references returned
  // earlier stay valid; FacesFor holds one while it asks for other character sets.
  std::set<std::wstring>& faces = installed_[charset];
  const OwnedMemoryDC dc(CreateCompatibleDC(nullptr));
  if (dc) {
    // The face name stays empty, which makes GDI list all families of the character set.
    LOGFONTW wanted{};
    wanted.lfCharSet = charset;
    EnumFontFamiliesExW(dc.Get(), &wanted, AddScalableFace, reinterpret_cast<LPARAM>(&faces), 0);
  }
  return faces;
}

std::vector<std::string> GdiMessageSystem::FacesFor(char32_t character) const {
  const ScriptFaces script = FacesOfScript(ScriptOf(character));
  const std::set<std::wstring>& installed = InstalledFaces(DEFAULT_CHARSET);
  std::vector<std::wstring> faces;
  for (const FaceList& list : script.lists) {
    for (std::size_t k = 0; k < list.count; ++k) {
      // DEFAULT_CHARSET covers faces of all character sets, so a preferred face counts as
      // installed whichever sets it supports.
      if (installed.count(list.faces[k]) != 0) faces.emplace_back(list.faces[k]);
    }
  }
  for (BYTE charset : script.charsets) {
    for (const std::wstring& face : InstalledFaces(charset)) {
      // The linear search keeps the order of preference, which a set would lose, and stops a face
      // from appearing twice when it is preferred or listed under several character sets.
      if (std::find(faces.begin(), faces.end(), face) == faces.end()) faces.push_back(face);
    }
  }
  std::vector<std::string> names;
  for (const std::wstring& face : faces) {
    // A name that has no UTF-8 form is dropped, since FaceBytes could not be asked for it.
    if (std::optional<std::string> name = Utf8OfUtf16(face)) names.push_back(std::move(*name));
  }
  return names;
}

bool GdiMessageSystem::FaceBytes(const std::string& name, std::vector<std::uint8_t>& bytes, int& faceIndex) const {
  const std::optional<std::wstring> face = Utf16OfUtf8(name);
  // When the name does not convert, the result is false and bytes and faceIndex are left as they
  // were.
  return face && InstalledFontBytes(*face, kBuiltInWeight, false, bytes, faceIndex);
}
