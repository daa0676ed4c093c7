#include "effect/SliderBinding.h"

#include <commctrl.h>

namespace {

float ValueOf(const SliderBinding& b) {
  if (b.floatOption != nullptr) return *b.floatOption;
  return b.integerOption != nullptr ? static_cast<float>(*b.integerOption) : 0.0f;
}

void WriteValueText(const SliderBinding& b) {
  if (b.valueText == 0) return;
  const std::string text = b.floatOption != nullptr     ? FloatValueText(b.rule, *b.floatOption, b.suffix.c_str())
                           : b.integerOption != nullptr ? IntegerValueText(*b.integerOption, b.suffix.c_str())
                                                        : b.suffix;
  SetDlgItemTextA(b.page, b.valueText, text.c_str());
}

}  // namespace

void SliderBindingList::ApplyAll() const {
  for (const SliderBinding& b : bindings_) {
    const SliderPlacement place = PlaceOnSlider(b.rule, ValueOf(b));
    SendDlgItemMessageA(b.page, b.slider, TBM_SETRANGEMIN, FALSE, place.low);
    SendDlgItemMessageA(b.page, b.slider, TBM_SETRANGEMAX, FALSE, place.high);
    SendDlgItemMessageA(b.page, b.slider, TBM_SETPOS, TRUE, place.position);
    WriteValueText(b);
  }
}

void SliderBindingList::ReadAll() const {
  for (const SliderBinding& b : bindings_) {
    const auto position = static_cast<std::int32_t>(SendDlgItemMessageA(b.page, b.slider, TBM_GETPOS, 0, 0));
    if (b.floatOption != nullptr) *b.floatOption = FloatAtPosition(b.rule, position);
    if (b.integerOption != nullptr) *b.integerOption = IntegerAtPosition(b.rule, position);
    WriteValueText(b);
  }
}
