#pragma once
// How a page of the Settings dialog edits its options: each control bound to
// one option row, with what the dialog needs that the row does not say (the
// control, the notification after which it is read, a slider's value text
// and steps). A page's bindings sit next to the page; config/OptionBinding.h
// fills and reads the controls through them.

#include <cstdint>
#include <span>

#include "config/OptionTable.h"

// A list's entries are the page's own; the option is the selected index. A
// swatch shows a colour reference and opens the colour chooser, which the
// page does itself.
enum class ControlKind : std::uint8_t { Unbound, CheckBox, List, Edit, Swatch, Slider };

struct ControlBinding {
  const OptionRow* option;  // the row of the option the control edits
  ControlKind kind;
  int id;                  // the dialog control
  int confirmingCode = 0;  // the notification after which the control is read; 0: any
  int valueText = 0;       // a slider's value text beside it, or 0
  float stepsPerUnit = 0;  // a slider's steps per unit of the option, across the row's range
};

using PageBinding = std::span<const ControlBinding>;

constexpr ControlBinding CheckBoxControl(const OptionRow& option, int id) {
  return {&option, ControlKind::CheckBox, id};
}
constexpr ControlBinding ListControl(const OptionRow& option, int id, int confirmingCode = 0) {
  return {&option, ControlKind::List, id, confirmingCode};
}
constexpr ControlBinding EditControl(const OptionRow& option, int id, int confirmingCode) {
  return {&option, ControlKind::Edit, id, confirmingCode};
}
constexpr ControlBinding SwatchControl(const OptionRow& option, int id) { return {&option, ControlKind::Swatch, id}; }
// A slider spans its option's range, so an option without one does not compile.
consteval ControlBinding SliderControl(const OptionRow& option, int id, int valueText, float stepsPerUnit) {
  if (!option.range) throw "a slider's option needs a range";
  return {&option, ControlKind::Slider, id, 0, valueText, stepsPerUnit};
}

// The binding of the control; null when the page binds none of that id.
const ControlBinding* BindingOfControl(PageBinding binding, int control);
// The control's kind; Unbound when the page does not bind it.
ControlKind KindOfControl(PageBinding binding, int control);

// Calls visit(control id) for every control of the kind, in binding order.
template <class Visit>
void ForEachControlOf(PageBinding binding, ControlKind kind, Visit visit) {
  for (const ControlBinding& control : binding) {
    if (control.kind == kind) visit(control.id);
  }
}
