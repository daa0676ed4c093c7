// The effect's page of the Settings dialog: character set and 3D mode lists,
// the two message lines, five check boxes, the density, zoom and fall-speed
// sliders with their value texts, four colour swatches that open the
// system's colour chooser, and "Reset to Defaults". Every control writes
// straight into the effect's options; OK or Cancel of the dialog decides
// whether they are stored.

#include <array>
#include <cstddef>
#include <cstdint>

#include "COMMON/EncodedText.h"
#include "config/ControlTooltip.h"
#include "config/DialogIds.h"
#include "config/DialogUtility.h"
#include "config/WindowMessages.h"
#include "effect/CharacterSets.h"
#include "effect/EffectOptionRanges.h"
#include "effect/EffectOptionTable.h"
#include "effect/GlyphRainSaver.h"

namespace {

constexpr int kCheckBoxes[] = {IDC_SPARKS, IDC_BACKGROUND_NOISE, IDC_BACKGROUND_LINES, IDC_HALLUCINOGENIC,
                               IDC_GLYPH_ROTATION};
constexpr int kSwatches[] = {IDC_BASE_COLOR, IDC_HIGHLIGHT_COLOR, IDC_BACKGROUND_COLOR, IDC_NOISE_COLOR};
constexpr WORD kSelectionConfirmed = CBN_SELENDOK;
constexpr WORD kEditUpdate = EN_UPDATE;

// A list's names in order, ended by null as FillCombo reads them.
template <std::size_t Count>
std::array<const char*, Count + 1> ComboLabels(const char* (*label)(std::int32_t)) {
  std::array<const char*, Count + 1> labels{};
  for (std::size_t item = 0; item < Count; ++item) labels[item] = label(static_cast<std::int32_t>(item));
  return labels;
}

const char* PageTitle() { return ENCODED_TEXT("Glyph Rain"); }

struct Tooltip {
  int control;
  const char* encoded;
};

void AttachTooltips(HWND page) {
  const char* const message = ENCODED_TEXT("One line of the message shown while the rain begins");
  const Tooltip tips[] = {
      {IDC_DENSITY, ENCODED_TEXT("How many glyphs fall at the same time")},
      {IDC_FALL_SPEED, ENCODED_TEXT("How fast everything moves: the glyphs, their changes and the lines")},
      {IDC_ZOOM_SPEED, ENCODED_TEXT("How fast the glyphs come toward you; below zero they move away")},
      {IDC_MESSAGE_LINE1, message},
      {IDC_MESSAGE_LINE2, message},
      {IDC_CHARACTER_SET, ENCODED_TEXT("The symbols the flat glyphs are drawn from")},
      {IDC_GLYPH_3D, ENCODED_TEXT("Streams of solid glyphs among the flat ones, plain or mirrored")},
      {IDC_BASE_COLOR, ENCODED_TEXT("The colour of the falling glyphs; click to change it")},
      {IDC_HIGHLIGHT_COLOR,
       ENCODED_TEXT("The colour of the stream heads, the message and the overlays; click to change it")},
      {IDC_BACKGROUND_COLOR, ENCODED_TEXT("The colour behind the rain; click to change it")},
      {IDC_SPARKS, ENCODED_TEXT("Some stream heads glow")},
      {IDC_BACKGROUND_NOISE, ENCODED_TEXT("Faint dots flicker behind the glyphs")},
      {IDC_BACKGROUND_LINES, ENCODED_TEXT("Thin lines fall behind the glyphs")},
      {IDC_HALLUCINOGENIC, ENCODED_TEXT("The picture is not cleared between frames, so the glyphs leave trails")},
      {IDC_GLYPH_ROTATION, ENCODED_TEXT("Some glyphs turn as they fall")},
      {IDC_RESET_DEFAULTS, ENCODED_TEXT("Puts every option of this page back to its default")},
  };
  for (const Tooltip& tip : tips) AttachTooltip(page, tip.control, EncodedText(tip.encoded).Text());
}

// The flag a check box of the page edits, found through the option table; null for other controls.
std::int32_t* OptionOfCheckBox(EffectOptions& options, int control) {
  bool isCheckBox = false;
  for (const int box : kCheckBoxes) isCheckBox = isCheckBox || box == control;
  const StoredOption* option = isCheckBox ? OptionOfControl(EffectOptionTable(), control) : nullptr;
  return option != nullptr ? IntegerField(*option, &options) : nullptr;
}

COLORREF* ColorOfSwatch(EffectOptions& o, int control) {
  switch (control) {
    case IDC_BASE_COLOR: return &o.baseColor;
    case IDC_HIGHLIGHT_COLOR: return &o.highlightColor;
    case IDC_BACKGROUND_COLOR: return &o.backgroundColor;
    case IDC_NOISE_COLOR: return &o.noiseColor;
    default: return nullptr;
  }
}

char* MessageOfField(EffectOptions& o, int control) {
  if (control == IDC_MESSAGE_LINE1) return o.messageLine1;
  return control == IDC_MESSAGE_LINE2 ? o.messageLine2 : nullptr;
}

}  // namespace

INT_PTR GlyphRainSaver::AddSettingsPages(HWND, UINT message, WPARAM, LPARAM) {
  if (message != WM_PAGEINIT) return 0;
  const std::string title = EncodedText(PageTitle()).Text();
  if (settings.pages.AddPage(title.c_str(), IDD_EFFECT_PAGE) != nullptr) {
    settings.pages.SelectPage(settings.pages.PageIndexByTitle(title.c_str()));
  }
  return 0;
}

void GlyphRainSaver::BindSliders(HWND page) {
  sliders_.Clear();
  sliders_.Add({page, IDC_DENSITY, IDC_DENSITY_TEXT, kDensityRule, nullptr, &options.density, ""});
  sliders_.Add({page, IDC_FALL_SPEED, IDC_FALL_SPEED_TEXT, kFallSpeedRule, &options.fallSpeed, nullptr, ""});
  sliders_.Add({page, IDC_ZOOM_SPEED, IDC_ZOOM_SPEED_TEXT, kZoomSpeedRule, &options.zoomSpeed, nullptr, ""});
}

void GlyphRainSaver::LoadPageControls() {
  const HWND page = settings.pages.PageByTitle(EncodedText(PageTitle()).Text());
  if (page == nullptr) return;
  loadingPage_ = true;
  sliders_.ApplyAll();
  SetDlgItemTextA(page, IDC_MESSAGE_LINE1, options.messageLine1);
  SetDlgItemTextA(page, IDC_MESSAGE_LINE2, options.messageLine2);
  SendDlgItemMessageA(page, IDC_CHARACTER_SET, CB_SETCURSEL, static_cast<WPARAM>(options.characterSet), 0);
  SendDlgItemMessageA(page, IDC_GLYPH_3D, CB_SETCURSEL, static_cast<WPARAM>(options.glyph3DMode), 0);
  for (const int box : kCheckBoxes) {
    if (const std::int32_t* option = OptionOfCheckBox(options, box)) SetCheck(page, box, *option);
  }
  RedrawWindow(page, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  loadingPage_ = false;
}

INT_PTR GlyphRainSaver::SettingsPageProc(HWND window, UINT message, WPARAM wParam, LPARAM) {
  const std::string pageTitle = EncodedText(PageTitle()).Text();
  const HWND page = settings.pages.PageByTitle(pageTitle.c_str());
  if (page == nullptr) return 0;
  const bool current = settings.pages.IsCurrentPage(pageTitle.c_str());
  switch (message) {
    case WM_PAGEINIT:
      BindSliders(page);
      sliders_.ApplyAll();
      FillCombo(page, IDC_CHARACTER_SET,
                ComboLabels<static_cast<std::size_t>(kCharacterSetCount)>(CharacterSetLabel).data(),
                options.characterSet);
      FillCombo(page, IDC_GLYPH_3D, ComboLabels<static_cast<std::size_t>(kGlyph3DModeCount)>(Glyph3DModeLabel).data(),
                options.glyph3DMode);
      AttachTooltips(page);
      LoadPageControls();
      return 0;
    case WM_HSCROLL:
      sliders_.ReadAll();
      sliders_.ApplyAll();
      return 1;
    case WM_PAINT:
      // The swatches are painted into the page's own paint, not into another window's.
      if (current && window == page) {
        for (const int swatch : kSwatches) {
          PaintSwatch(page, settings.paintDc, swatch, *ColorOfSwatch(options, swatch));
        }
      }
      return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      if (!current) return 0;
      for (const int swatch : kSwatches) HoverHandCursor(GetDlgItem(page, swatch));
      if (message == WM_LBUTTONUP) {
        for (const int swatch : kSwatches) ClickThrough(page, swatch);
      }
      return 0;
    case WM_COMMAND: return OnPageCommand(page, current, LOWORD(wParam), HIWORD(wParam));
    default: return 0;
  }
}

INT_PTR GlyphRainSaver::OnPageCommand(HWND page, bool current, int control, WORD code) {
  if (control == IDC_RESET_DEFAULTS) {
    SetDefaults(page, 0);
    LoadPageControls();
    return 0;
  }
  if (!current) return 0;
  if ((control == IDC_CHARACTER_SET || control == IDC_GLYPH_3D) && code == kSelectionConfirmed) {
    const auto selection = static_cast<std::int32_t>(SendDlgItemMessageA(page, control, CB_GETCURSEL, 0, 0));
    (control == IDC_CHARACTER_SET ? options.characterSet : options.glyph3DMode) = selection;
  } else if (std::int32_t* flag = OptionOfCheckBox(options, control)) {
    *flag = IsChecked(page, control) ? 1 : 0;
  } else if (char* line = MessageOfField(options, control); line != nullptr && code == kEditUpdate && !loadingPage_) {
    GetDlgItemTextA(page, control, line, kMessageCapacity);
  } else if (COLORREF* color = ColorOfSwatch(options, control)) {
    PickColor(page, *color);
  }
  return 0;
}
