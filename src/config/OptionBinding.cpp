/*
 * Moves values between an option struct and the dialog's controls, one table row at a time. The
 * row's control kind picks the window message and its option kind picks the field, since the field
 * accessors return null for any other kind. Filling runs from struct to control and reading runs
 * back; sliders go both ways in one call, so that they end up showing the stored value. Nothing is
 * kept between calls.
 */
#include "config/OptionBinding.h"

#include <commctrl.h>

#include <string>

#include "config/DialogUtility.h"

// The table's header spells these codes as plain numbers; a mismatch with the system's stops the
// build here.
static_assert(ControlNotice::kListSelectionConfirmed == CBN_SELENDOK);
static_assert(ControlNotice::kEditUpdated == EN_UPDATE);

namespace {

bool PageHas(HWND page, int control) { return control != 0 && GetDlgItem(page, control) != nullptr; }

// Options are read through the table's field offsets; the struct stays const
// where only its values are shown.
void* Mutable(const void* options) { return const_cast<void*>(options); }

// A text option has neither number field and counts as 0.
float SliderValue(const StoredOption& option, const void* options) {
  if (const float* real = FloatField(option, Mutable(options))) return *real;
  const std::int32_t* integer = IntegerField(option, Mutable(options));
  return integer != nullptr ? static_cast<float>(*integer) : 0.0f;
}

void WriteValueText(const StoredOption& option, HWND page, const void* options) {
  const OptionControl& control = option.control;
  if (control.valueText == 0) return;
  std::string text;
  if (const float* real = FloatField(option, Mutable(options))) {
    text = FloatValueText(control.slider, *real, "");
  } else if (const std::int32_t* integer = IntegerField(option, Mutable(options))) {
    text = IntegerValueText(*integer, "");
  }
  SetDlgItemTextA(page, control.valueText, text.c_str());
}

void PlaceSlider(const StoredOption& option, HWND page, const void* options) {
  const SliderPlacement place = PlaceOnSlider(option.control.slider, SliderValue(option, options));
  const int slider = option.control.id;
  // The range goes first, since a trackbar clamps a new position to the range it has; only the
  // last message asks for a redraw.
  SendDlgItemMessageA(page, slider, TBM_SETRANGEMIN, FALSE, place.low);
  SendDlgItemMessageA(page, slider, TBM_SETRANGEMAX, FALSE, place.high);
  SendDlgItemMessageA(page, slider, TBM_SETPOS, TRUE, place.position);
  WriteValueText(option, page, options);
}

void ReadSlider(const StoredOption& option, HWND page, void* options) {
  const auto position = static_cast<std::int32_t>(SendDlgItemMessageA(page, option.control.id, TBM_GETPOS, 0, 0));
  if (float* real = FloatField(option, options)) *real = FloatAtPosition(option.control.slider, position);
  if (std::int32_t* integer = IntegerField(option, options)) {
    *integer = IntegerAtPosition(option.control.slider, position);
  }
  WriteValueText(option, page, options);
}

void FillControl(const StoredOption& option, HWND page, const void* options) {
  const int id = option.control.id;
  const std::int32_t* integer = IntegerField(option, Mutable(options));
  switch (option.control.kind) {
    case ControlKind::CheckBox:
      if (integer != nullptr) SetCheck(page, id, *integer);
      break;
    case ControlKind::List:
      // An index of -1 clears the selection, as does one past the last entry.
      if (integer != nullptr) SendDlgItemMessageA(page, id, CB_SETCURSEL, static_cast<WPARAM>(*integer), 0);
      break;
    case ControlKind::Edit:
      if (const char* text = TextField(option, Mutable(options))) SetDlgItemTextA(page, id, text);
      break;
    case ControlKind::Slider: PlaceSlider(option, page, options); break;
    case ControlKind::Unbound:
    case ControlKind::Swatch: break;
  }
}

}  // namespace

void FillBoundControls(OptionTable table, HWND page, const void* options) {
  for (const StoredOption& option : table) {
    if (PageHas(page, option.control.id)) FillControl(option, page, options);
  }
}

bool ReadBoundControl(OptionTable table, HWND page, int control, int code, void* options) {
  const StoredOption* option = OptionOfControl(table, control);
  if (option == nullptr) return false;
  const ControlKind kind = option->control.kind;
  if (kind != ControlKind::CheckBox && kind != ControlKind::List && kind != ControlKind::Edit) return false;
  // Still true without reading, because the control is bound: a list that waits for 9
  // (CBN_SELENDOK) ignores CBN_SELCHANGE, 1, and its option keeps the old index.
  if (option->control.confirmingCode != 0 && code != option->control.confirmingCode) return true;
  // A list without a selection stores -1 (CB_ERR), which FillControl turns back into no selection.
  if (std::int32_t* integer = IntegerField(*option, options)) {
    *integer = kind == ControlKind::CheckBox
                   ? (IsChecked(page, control) ? 1 : 0)
                   : static_cast<std::int32_t>(SendDlgItemMessageA(page, control, CB_GETCURSEL, 0, 0));
  } else if (char* text = TextField(*option, options)) {
    // The capacity includes the terminator, so a 16-byte field takes at most 15 bytes of text and
    // the rest is cut.
    GetDlgItemTextA(page, control, text, option->capacity);
  }
  return true;
}

void ReadBoundSliders(OptionTable table, HWND page, void* options) {
  for (const StoredOption& option : table) {
    if (option.control.kind == ControlKind::Slider) ReadSlider(option, page, options);
  }
  for (const StoredOption& option : table) {
    if (option.control.kind == ControlKind::Slider) PlaceSlider(option, page, options);
  }
}

COLORREF* SwatchColor(OptionTable table, int control, void* options) {
  const StoredOption* option = OptionOfControl(table, control);
  if (option == nullptr || option->control.kind != ControlKind::Swatch) return nullptr;
  static_assert(sizeof(COLORREF) == sizeof(std::int32_t));
  // Points into options itself, so a write through it changes the option at once; null if the
  // option is no integer.
  return reinterpret_cast<COLORREF*>(IntegerField(*option, options));
}
