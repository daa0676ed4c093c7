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

bool FloatFitsOption(const OptionRow& option, float value) {
  if (!std::isfinite(value)) return false;
  if (!option.range) return true;
  const double number = value;
  return number >= option.range->low && number <= option.range->high;
}

void ApplyOptionDefaults(OptionTable table, void* object) {
  for (const OptionRow& option : table) {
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
