/*
 * Runs the Windows font and file dialogs for the custom character set and turns the stored choice
 * into label text. The options hold UTF-8 while the dialogs work in UTF-16, so each chooser widens
 * the stored value to preselect it and narrows the result to store it. Both report true only once
 * the result is stored.
 */
#include "effect/CustomGlyphChoosers.h"

#include <commdlg.h>

#include <cstring>
#include <cwchar>
#include <optional>

#include "COMMON/Utf16Text.h"

namespace {

// Description and pattern pairs, the list ending in an empty pair.
constexpr wchar_t kPictureFilter[] =
    L"Pictures (BMP, TGA, PCX, PSD, PNG, JPEG)\0*.bmp;*.dib;*.tga;*.pcx;*.psd;*.png;*.jpg;*.jpeg;*.jpe\0"
    L"BMP\0*.bmp;*.dib\0"
    L"TGA\0*.tga\0"
    L"PCX\0*.pcx\0"
    L"PSD\0*.psd\0"
    L"PNG\0*.png\0"
    L"JPEG\0*.jpg;*.jpeg;*.jpe\0"
    L"\0";
// Weights from this on are called bold, as the font chooser calls them.
constexpr LONG kBoldFrom = FW_SEMIBOLD;

// Copies UTF-8 text into a field of the options, when it fits whole.
template <std::size_t Capacity>
bool StoreUtf8(const std::wstring& wide, char (&field)[Capacity]) {
  const std::optional<std::string> text = Utf8OfUtf16(wide);
  // The terminator needs a byte too, so a field of 260 takes at most 259 bytes of text. Longer or
  // unconvertible text is refused before the field is touched, never cut.
  if (!text || text->size() >= Capacity) return false;
  std::memcpy(field, text->c_str(), text->size() + 1);
  return true;
}

// Text that does not convert comes back empty, which the callers treat like nothing chosen.
std::wstring Wide(const char* utf8) { return Utf16OfUtf8(utf8).value_or(std::wstring()); }

}  // namespace

bool ChooseCustomFont(HWND owner, EffectOptions& options) {
  LOGFONTW font{};
  const std::wstring face = Wide(options.customFontFace);
  // LF_FACESIZE counts the terminator, so a name of 31 units still fits. A longer one, such as a
  // long fontconfig pattern, leaves the zeroed name empty.
  if (face.size() < LF_FACESIZE) std::wmemcpy(font.lfFaceName, face.c_str(), face.size() + 1);
  // A stored weight of 0 asks for the regular face, so the dialog opens on FW_NORMAL.
  font.lfWeight = options.customFontWeight > 0 ? options.customFontWeight : FW_NORMAL;
  font.lfItalic = options.customFontItalic != 0 ? TRUE : FALSE;
  font.lfCharSet = DEFAULT_CHARSET;
  CHOOSEFONTW chooser{};
  chooser.lStructSize = sizeof chooser;
  chooser.hwndOwner = owner;
  chooser.lpLogFont = &font;
  // The glyphs are drawn at the rain's own size from the outlines, in any script.
  chooser.Flags = CF_SCREENFONTS | CF_SCALABLEONLY | CF_TTONLY | CF_NOVERTFONTS | CF_FORCEFONTEXIST | CF_NOSIZESEL |
                  CF_NOSCRIPTSEL | (face.empty() ? 0 : CF_INITTOLOGFONTSTRUCT);
  // The dialog can be confirmed without a face selected, so an empty name counts as no choice.
  if (!ChooseFontW(&chooser) || font.lfFaceName[0] == L'\0') return false;
  // The name goes first because only it can fail to fit; weight and italic then stay with the old
  // face.
  if (!StoreUtf8(font.lfFaceName, options.customFontFace)) return false;
  options.customFontWeight = font.lfWeight;
  options.customFontItalic = font.lfItalic != 0 ? 1 : 0;
  return true;
}

bool ChooseCustomPicture(HWND owner, EffectOptions& options) {
  // One buffer carries the initial path in and the chosen path out. It starts zeroed because the
  // dialog reads it, and a path too long for it just opens the dialog with no file named.
  wchar_t chosen[MAX_PATH] = {};
  const std::wstring current = Wide(options.customPicture);
  if (current.size() < MAX_PATH) std::wmemcpy(chosen, current.c_str(), current.size() + 1);
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = kPictureFilter;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = chosen;
  dialog.nMaxFile = MAX_PATH;
  dialog.lpstrTitle = L"Open Picture of Glyph Cells";
  dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  return GetOpenFileNameW(&dialog) && StoreUtf8(chosen, options.customPicture);
}

std::wstring CustomFontLabel(const EffectOptions& options) {
  std::wstring label = Wide(options.customFontFace);
  if (label.empty()) return label;
  const bool bold = options.customFontWeight >= kBoldFrom;
  const bool italic = options.customFontItalic != 0;
  // One comma precedes whichever style words follow: weight 700 without italic adds ", Bold".
  if (bold || italic) label += L",";
  if (bold) label += L" Bold";
  if (italic) label += L" Italic";
  return label;
}

std::wstring CustomPictureLabel(const EffectOptions& options) {
  const std::wstring path = Wide(options.customPicture);
  const std::size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}
