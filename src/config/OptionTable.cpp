/*
 * Finds rows of an option table and writes their defaults into a struct by byte offset. The struct
 * must be the one the table describes; nothing here can check it. Row lookups return the first
 * match, as a pointer into the table's own rows.
 */
#include "config/OptionTable.h"

#include <cmath>
#include <cstring>

namespace {

// Copies a default text into a field, cut to the field's capacity.
void SetText(char* field, int capacity, const std::string& text) {
  // Leaves room for the terminator: capacity 8 copies at most 7 bytes. Capacity must be at least
  // 1.
  const std::size_t limit = static_cast<std::size_t>(capacity) - 1;
  const std::size_t length = text.size() < limit ? text.size() : limit;
  std::memcpy(field, text.data(), length);
  field[length] = '\0';
}

}  // namespace

bool FloatFitsOption(const StoredOption& option, float value) {
  if (!std::isfinite(value)) return false;
  if (option.control.kind != ControlKind::Slider) return true;
  return value >= option.control.slider.minimum && value <= option.control.slider.maximum;
}

void ApplyOptionDefaults(OptionTable table, void* object) {
  for (const StoredOption& option : table) {
    // A default of 4294967295 is stored as -1, with all bits set.
    if (std::int32_t* integer = IntegerField(option, object)) {
      // Colour references above 0x7FFFFFFF keep their bits through the 64-bit step.
      *integer = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(option.numberDefault)));
    } else if (float* real = FloatField(option, object)) {
      *real = static_cast<float>(option.numberDefault);
    } else if (char* text = TextField(option, object)) {
      SetText(text, option.capacity, option.textDefault ? option.textDefault() : std::string());
    }
  }
}

const StoredOption* OptionOfControl(OptionTable table, int control) {
  // Options without a control have id 0, so a search for 0 would find the first of them.
  if (control == 0) return nullptr;
  for (const StoredOption& option : table) {
    if (option.control.id == control) return &option;
  }
  return nullptr;
}

ControlKind KindOfControl(OptionTable table, int control) {
  const StoredOption* option = OptionOfControl(table, control);
  return option != nullptr ? option->control.kind : ControlKind::Unbound;
}

const StoredOption* OptionNamed(OptionTable table, const char* field) {
  for (const StoredOption& option : table) {
    if (std::strcmp(option.field, field) == 0) return &option;
  }
  return nullptr;
}
