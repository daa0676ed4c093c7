/*
 * Finds a control's binding by linear search; the first match wins.
 */
#include "config/ControlBinding.h"

const ControlBinding* BindingOfControl(PageBinding binding, int control) {
  for (const ControlBinding& bound : binding) {
    // Points into the page's array, not a copy.
    if (bound.id == control) return &bound;
  }
  return nullptr;
}

ControlKind KindOfControl(PageBinding binding, int control) {
  const ControlBinding* bound = BindingOfControl(binding, control);
  return bound != nullptr ? bound->kind : ControlKind::Unbound;
}
