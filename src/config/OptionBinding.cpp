#include "config/OptionBinding.h"

#include <commctrl.h>

#include <cstring>
#include <string>

#include "COMMON/Utf16Text.h"
#include "config/AnsiTextCut.h"
#include "config/DialogUtility.h"
#include "config/SliderScale.h"

namespace {

bool PageHas(HWND page, int control) { return GetDlgItem(page, control) != nullptr; }

// Options are read through the rows' field offsets; the struct stays const
// where only its values are shown.
void* Mutable(const void* options) { return const_cast<void*>(options); }

float SliderValue(const OptionRow& option, const void* options) {
  if (const float* real = FloatField(option, Mutable(options))) return *real;
  const std::int32_t* integer = IntegerField(option, Mutable(options));
  return integer != nullptr ? static_cast<float>(*integer) : 0.0f;
}

void WriteValueText(const ControlBinding& slider, HWND page, const void* options) {
  if (slider.valueText == 0) return;
  std::string text;
  if (const float* real = FloatField(*slider.option, Mutable(options))) {
    text = FloatValueText(slider.stepsPerUnit, *real, "");
  } else if (const std::int32_t* integer = IntegerField(*slider.option, Mutable(options))) {
    text = IntegerValueText(*integer, "");
  }
  SetDlgItemTextA(page, slider.valueText, text.c_str());
}

void PlaceSlider(const ControlBinding& slider, HWND page, const void* options) {
  const SliderPlacement place =
      PlaceOnSlider(*slider.option->range, slider.stepsPerUnit, SliderValue(*slider.option, options));
  SendDlgItemMessageA(page, slider.id, TBM_SETRANGEMIN, FALSE, place.low);
  SendDlgItemMessageA(page, slider.id, TBM_SETRANGEMAX, FALSE, place.high);
  SendDlgItemMessageA(page, slider.id, TBM_SETPOS, TRUE, place.position);
  WriteValueText(slider, page, options);
}

void ReadSlider(const ControlBinding& slider, HWND page, void* options) {
  const auto position = static_cast<std::int32_t>(SendDlgItemMessageA(page, slider.id, TBM_GETPOS, 0, 0));
  const OptionRange& range = *slider.option->range;
  if (float* real = FloatField(*slider.option, options)) {
    *real = FloatAtPosition(range, slider.stepsPerUnit, position);
  }
  if (std::int32_t* integer = IntegerField(*slider.option, options)) {
    *integer = IntegerAtPosition(range, slider.stepsPerUnit, position);
  }
  WriteValueText(slider, page, options);
}

// A wide text's edit shows and takes any Unicode; its UTF-8 is cut at the
// last whole character that fits the field.
void FillWideEdit(HWND page, int id, const char* text) {
  const std::wstring wide = Utf16OfUtf8(text).value_or(std::wstring());
  SetDlgItemTextW(page, id, wide.c_str());
}

void ReadWideEdit(const OptionRow& option, HWND page, int id, char* text) {
  const HWND edit = GetDlgItem(page, id);
  std::wstring wide(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
  wide.resize(static_cast<std::size_t>(GetWindowTextW(edit, wide.data(), static_cast<int>(wide.size()))));
  std::string utf8 = Utf8OfUtf16(wide).value_or(std::string());
  const auto limit = static_cast<std::size_t>(option.capacity - 1);
  if (utf8.size() > limit) {
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80) --cut;
    utf8.resize(cut);
  }
  std::memcpy(text, utf8.c_str(), utf8.size() + 1);
}

void FillControl(const ControlBinding& control, HWND page, const void* options) {
  const int id = control.id;
  const std::int32_t* integer = IntegerField(*control.option, Mutable(options));
  switch (control.kind) {
    case ControlKind::CheckBox:
      if (integer != nullptr) SetCheck(page, id, *integer);
      break;
    case ControlKind::List:
      if (integer != nullptr) SendDlgItemMessageA(page, id, CB_SETCURSEL, static_cast<WPARAM>(*integer), 0);
      break;
    case ControlKind::Edit:
      if (const char* text = TextField(*control.option, Mutable(options))) {
        if (control.option->kind == OptionKind::WideText) {
          FillWideEdit(page, id, text);
        } else {
          SetDlgItemTextA(page, id, text);
        }
      }
      break;
    case ControlKind::Slider: PlaceSlider(control, page, options); break;
    case ControlKind::Unbound:
    case ControlKind::Swatch: break;
  }
}

}  // namespace

void FillBoundControls(PageBinding binding, HWND page, const void* options) {
  for (const ControlBinding& control : binding) {
    if (PageHas(page, control.id)) FillControl(control, page, options);
  }
}

bool ReadBoundControl(PageBinding binding, HWND page, int control, int code, void* options) {
  const ControlBinding* bound = BindingOfControl(binding, control);
  if (bound == nullptr) return false;
  const ControlKind kind = bound->kind;
  if (kind != ControlKind::CheckBox && kind != ControlKind::List && kind != ControlKind::Edit) return false;
  if (bound->confirmingCode != 0 && code != bound->confirmingCode) return true;
  if (std::int32_t* integer = IntegerField(*bound->option, options)) {
    *integer = kind == ControlKind::CheckBox
                   ? (IsChecked(page, control) ? 1 : 0)
                   : static_cast<std::int32_t>(SendDlgItemMessageA(page, control, CB_GETCURSEL, 0, 0));
  } else if (char* text = TextField(*bound->option, options)) {
    if (bound->option->kind == OptionKind::WideText) {
      ReadWideEdit(*bound->option, page, control, text);
    } else {
      const std::string typed = ControlTextA(page, control);
      const std::size_t kept =
          AnsiFittingLength(typed.c_str(), typed.size(), static_cast<std::size_t>(bound->option->capacity));
      typed.copy(text, kept);
      text[kept] = '\0';
    }
  }
  return true;
}

void ReadBoundSliders(PageBinding binding, HWND page, void* options) {
  for (const ControlBinding& control : binding) {
    if (control.kind == ControlKind::Slider) ReadSlider(control, page, options);
  }
  for (const ControlBinding& control : binding) {
    if (control.kind == ControlKind::Slider) PlaceSlider(control, page, options);
  }
}

COLORREF* SwatchColor(PageBinding binding, int control, void* options) {
  const ControlBinding* bound = BindingOfControl(binding, control);
  if (bound == nullptr || bound->kind != ControlKind::Swatch) return nullptr;
  static_assert(sizeof(COLORREF) == sizeof(std::int32_t));
  return reinterpret_cast<COLORREF*>(IntegerField(*bound->option, options));
}
