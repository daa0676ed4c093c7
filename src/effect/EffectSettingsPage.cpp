// The effect's page of the Settings dialog: character set and 3D mode lists,
// the two message lines, five check boxes, the density, zoom and fall-speed
// sliders with their value texts, four colour swatches that open the
// system's colour chooser, "Reset to Defaults", and the custom character
// set's group (effect/CustomGlyphPanel.h). Every control writes
// straight into the effect's options; OK or Cancel of the dialog decides
// whether they are stored. The controls are bound to the effect's options in
// EffectPageBinding.cpp; the list entries and the swatches are the page's own.

#include <array>
#include <cstddef>
#include <cstdint>

#include "COMMON/EncodedText.h"
#include "config/ControlTooltip.h"
#include "config/DialogIds.h"
#include "config/DialogUtility.h"
#include "config/OptionBinding.h"
#include "config/WindowMessages.h"
#include "effect/CharacterSets.h"
#include "effect/EffectPageBinding.h"
#include "effect/Glyph3DModeLabels.h"
#include "effect/GlyphRainSaver.h"

namespace {

// Room in the characters edit for a character of two UTF-16 units and a
// blank for each cell; the binding cuts a longer UTF-8 form at a character.
constexpr WPARAM kCustomCharacterEditUnits = 2 * kCustomCharacterLimit;

// The controls the custom set's group follows: the set itself, its source
// and characters, and the 3D mode its note speaks of.
bool ShapesCustomGroup(int control) {
  return control == IDC_CHARACTER_SET || control == IDC_CUSTOM_SOURCE || control == IDC_CUSTOM_CHARACTERS ||
         control == IDC_GLYPH_3D;
}

// A list's names in order, ended by null as FillCombo reads them.
template <std::size_t Count>
std::array<const char*, Count + 1> ComboLabels(const char* (*label)(std::int32_t)) {
  std::array<const char*, Count + 1> labels{};
  for (std::size_t item = 0; item < Count; ++item) labels[item] = label(static_cast<std::int32_t>(item));
  return labels;
}

const char* PageTitle() { return ENCODED_TEXT("Glyph Rain"); }

const char* MessageTooltip() { return ENCODED_TEXT("One line of the message shown while the rain begins"); }

const PageTooltip kTooltips[] = {
    {IDC_DENSITY, [] { return ENCODED_TEXT("How many glyphs fall at the same time"); }},
    {IDC_FALL_SPEED, [] { return ENCODED_TEXT("How fast everything moves: the glyphs, their changes and the lines"); }},
    {IDC_ZOOM_SPEED, [] { return ENCODED_TEXT("How fast the glyphs come toward you; below zero they move away"); }},
    {IDC_MESSAGE_LINE1, MessageTooltip},
    {IDC_MESSAGE_LINE2, MessageTooltip},
    {IDC_CHARACTER_SET, [] { return ENCODED_TEXT("The symbols the flat glyphs are drawn from"); }},
    {IDC_GLYPH_3D, [] { return ENCODED_TEXT("Streams of solid glyphs among the flat ones, plain or mirrored"); }},
    {IDC_BASE_COLOR, [] { return ENCODED_TEXT("The colour of the falling glyphs; click to change it"); }},
    {IDC_HIGHLIGHT_COLOR,
     [] { return ENCODED_TEXT("The colour of the stream heads, the message and the overlays; click to change it"); }},
    {IDC_BACKGROUND_COLOR, [] { return ENCODED_TEXT("The colour behind the rain; click to change it"); }},
    {IDC_SPARKS, [] { return ENCODED_TEXT("Some stream heads glow"); }},
    {IDC_BACKGROUND_NOISE, [] { return ENCODED_TEXT("Faint dots flicker behind the glyphs"); }},
    {IDC_BACKGROUND_LINES, [] { return ENCODED_TEXT("Thin lines fall behind the glyphs"); }},
    {IDC_HALLUCINOGENIC,
     [] { return ENCODED_TEXT("The picture is not cleared between frames, so the glyphs leave trails"); }},
    {IDC_GLYPH_ROTATION, [] { return ENCODED_TEXT("Some glyphs turn as they fall"); }},
    {IDC_RESET_DEFAULTS, [] { return ENCODED_TEXT("Puts every option of this page back to its default"); }},
    {IDC_CUSTOM_SOURCE, [] { return ENCODED_TEXT("Draw your own characters in a font, or the cells of a picture"); }},
    {IDC_CUSTOM_CHARACTERS,
     [] {
       return ENCODED_TEXT(
           "Up to 96 characters, in the order they fill the glyph cells; blanks and repeats are left out");
     }},
    {IDC_CUSTOM_FONT, [] { return ENCODED_TEXT("Choose the font the characters are drawn and extruded in"); }},
    {IDC_CUSTOM_PICTURE,
     [] { return ENCODED_TEXT("Choose a picture of 12 x 8 glyph cells: white or alpha on black"); }},
    {IDC_CUSTOM_PREVIEW, [] { return ENCODED_TEXT("The first glyphs as the rain draws them"); }},
};

}  // namespace

INT_PTR GlyphRainSaver::AddSettingsPages(HWND, UINT message, WPARAM, LPARAM) {
  if (message != WM_PAGEINIT) return 0;
  const std::string title = EncodedText(PageTitle()).Text();
  if (Settings().pages.AddPage(title.c_str(), IDD_EFFECT_PAGE) != nullptr) {
    Settings().pages.SelectPage(Settings().pages.PageIndexByTitle(title.c_str()));
  }
  return 0;
}

void GlyphRainSaver::LoadPageControls() {
  const HWND page = Settings().pages.PageByTitle(EncodedText(PageTitle()).Text());
  if (page == nullptr) return;
  loadingPage_ = true;
  FillBoundControls(EffectPageBinding(), page, &options);
  customPanel_.Update(page, options);
  RedrawWindow(page, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  loadingPage_ = false;
}

INT_PTR GlyphRainSaver::SettingsPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const std::string pageTitle = EncodedText(PageTitle()).Text();
  const HWND page = Settings().pages.PageByTitle(pageTitle.c_str());
  if (page == nullptr) return 0;
  const bool current = Settings().pages.IsCurrentPage(pageTitle.c_str());
  switch (message) {
    case WM_PAGEINIT:
      FillCombo(page, IDC_CHARACTER_SET,
                ComboLabels<static_cast<std::size_t>(kCharacterSetCount)>(CharacterSetLabel).data(),
                options.characterSet);
      FillCombo(page, IDC_GLYPH_3D, ComboLabels<static_cast<std::size_t>(kGlyph3DModeCount)>(Glyph3DModeLabel).data(),
                options.glyph3DMode);
      FillCombo(page, IDC_CUSTOM_SOURCE,
                ComboLabels<static_cast<std::size_t>(kCustomSourceCount)>(CustomSourceLabel).data(),
                options.customSource);
      SendDlgItemMessageW(page, IDC_CUSTOM_CHARACTERS, EM_LIMITTEXT, kCustomCharacterEditUnits, 0);
      AttachPageTooltips(page, kTooltips);
      LoadPageControls();
      return 0;
    case WM_HSCROLL: ReadBoundSliders(EffectPageBinding(), page, &options); return 1;
    case WM_PAINT:
      // The swatches are painted into the page's own paint, not into another window's.
      if (current && window == page) {
        ForEachControlOf(EffectPageBinding(), ControlKind::Swatch, [&](int swatch) {
          PaintSwatch(page, Settings().paintDc, swatch, *SwatchColor(EffectPageBinding(), swatch, &options));
        });
      }
      return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      if (!current) return 0;
      ForEachControlOf(EffectPageBinding(), ControlKind::Swatch,
                       [&](int swatch) { HoverHandCursor(GetDlgItem(page, swatch)); });
      if (message == WM_LBUTTONUP) {
        ForEachControlOf(EffectPageBinding(), ControlKind::Swatch, [&](int swatch) { ClickThrough(page, swatch); });
      }
      return 0;
    case WM_COMMAND: return OnPageCommand(page, current, LOWORD(wParam), HIWORD(wParam));
    case WM_TIMER:
      return window == page && customPanel_.OnTimer(page, static_cast<UINT_PTR>(wParam), options, glyphSource_) ? 1 : 0;
    case WM_DRAWITEM:
      return window == page && customPanel_.OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)) ? 1 : 0;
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
  // The edits' own notices while the page is being filled carry no user's text.
  if (loadingPage_ && KindOfControl(EffectPageBinding(), control) == ControlKind::Edit) return 0;
  if (ReadBoundControl(EffectPageBinding(), page, control, code, &options)) {
    if (ShapesCustomGroup(control)) customPanel_.Update(page, options);
    return 0;
  }
  if (customPanel_.OnCommand(page, control, options)) return 0;
  if (COLORREF* color = SwatchColor(EffectPageBinding(), control, &options)) {
    PickColor(page, *color);
    customPanel_.Update(page, options);
  }
  return 0;
}
