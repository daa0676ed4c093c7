#pragma once
// The stored options, described once: for every option its entry in the
// settings store, its kind, the field it lives in, the field's capacity, its
// default and the dialog control that edits it; a float's slider states the
// range the dialog can set. The settings store exchanges a whole table (a
// loaded float outside that range gets its default), the option structs take
// their defaults from it, the Settings dialog's pages are bound through it
// (config/OptionBinding.h), and the tests and the end-to-end scripts read
// their entry numbers from it.
//
// A table describes the fields of one plain option struct by byte offset, so
// that one loop serves every option set. Kind and capacity are derived from
// the field's declared type, so they cannot disagree with the struct.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "config/SliderScale.h"

// How an option is stored: a 32-bit integer (flags, counts, colour
// references), a 32-bit float, or a zero-terminated text of at most its
// capacity bytes.
enum class OptionKind : std::uint8_t { Integer, Float, Text };

// How the Settings dialog edits an option. A list's entries are the page's
// own; the option is the selected index. A swatch shows a colour reference
// and opens the colour chooser, which the page does itself.
enum class ControlKind : std::uint8_t { Unbound, CheckBox, List, Edit, Swatch, Slider };

struct OptionControl {
  ControlKind kind = ControlKind::Unbound;
  int id = 0;              // the dialog control, 0 for none
  int confirmingCode = 0;  // the notification after which the control is read; 0: any
  int valueText = 0;       // a slider's value text beside it, or 0
  SliderRule slider{};     // a slider's range and steps per unit
};

// Notifications after which a control is read, with the system's values
// (checked where the system is called).
namespace ControlNotice {
inline constexpr int kListSelectionConfirmed = 9;  // CBN_SELENDOK
inline constexpr int kEditUpdated = 0x0400;        // EN_UPDATE
}  // namespace ControlNotice

inline constexpr OptionControl kNoControl{};
constexpr OptionControl CheckBoxControl(int id) { return {ControlKind::CheckBox, id, 0, 0, {}}; }
constexpr OptionControl ListControl(int id, int confirmingCode = 0) {
  return {ControlKind::List, id, confirmingCode, 0, {}};
}
constexpr OptionControl EditControl(int id, int confirmingCode) {
  return {ControlKind::Edit, id, confirmingCode, 0, {}};
}
constexpr OptionControl SwatchControl(int id) { return {ControlKind::Swatch, id, 0, 0, {}}; }
constexpr OptionControl SliderControl(int id, int valueText, SliderRule rule) {
  return {ControlKind::Slider, id, 0, valueText, rule};
}

struct StoredOption {
  int entry;  // index in the settings store, or offset from the set's first entry
  OptionKind kind;
  const char* field;             // the field's name in its struct
  std::size_t offset;            // of the field in its struct
  int capacity;                  // bytes of the field; a text's limit, terminator included
  double numberDefault;          // integer and float options; every 32-bit integer fits exactly
  std::string (*textDefault)();  // text options: the decoded default, or null for empty
  OptionControl control;         // how the dialog edits the option
};

using OptionTable = std::span<const StoredOption>;

template <class Field>
consteval OptionKind KindOfField() {
  if constexpr (std::is_same_v<Field, float>) {
    return OptionKind::Float;
  } else if constexpr (std::is_array_v<Field>) {
    static_assert(std::is_same_v<std::remove_extent_t<Field>, char>, "texts are char arrays");
    return OptionKind::Text;
  } else {
    static_assert(std::is_integral_v<Field> && sizeof(Field) == 4, "integers are stored in 32 bits");
    return OptionKind::Integer;
  }
}

// A row of a table over Struct. The default of a number option is its value;
// that of a text option is a function giving the text (nullptr: empty).
#define DRZ_NUMBER_OPTION(entry, Struct, field, defaultValue, control)                               \
  StoredOption {                                                                                     \
    entry, KindOfField<decltype(Struct::field)>(), #field, offsetof(Struct, field),                  \
        static_cast<int>(sizeof(Struct::field)), static_cast<double>(defaultValue), nullptr, control \
  }
#define DRZ_TEXT_OPTION(entry, Struct, field, defaultText, control)                 \
  StoredOption {                                                                    \
    entry, KindOfField<decltype(Struct::field)>(), #field, offsetof(Struct, field), \
        static_cast<int>(sizeof(Struct::field)), 0.0, defaultText, control          \
  }

// The addresses of one option's field inside an option struct.
inline std::int32_t* IntegerField(const StoredOption& option, void* object) {
  return option.kind == OptionKind::Integer
             ? reinterpret_cast<std::int32_t*>(static_cast<unsigned char*>(object) + option.offset)
             : nullptr;
}
inline float* FloatField(const StoredOption& option, void* object) {
  return option.kind == OptionKind::Float
             ? reinterpret_cast<float*>(static_cast<unsigned char*>(object) + option.offset)
             : nullptr;
}
inline char* TextField(const StoredOption& option, void* object) {
  return option.kind == OptionKind::Text ? reinterpret_cast<char*>(static_cast<unsigned char*>(object) + option.offset)
                                         : nullptr;
}

// Whether a float option may hold the value: finite and, when a slider edits
// it, within the slider's range.
bool FloatFitsOption(const StoredOption& option, float value);

// Sets every option of the table in object to its default.
void ApplyOptionDefaults(OptionTable table, void* object);

// The option edited by the control, or the one with the field name; null when
// the table has none.
const StoredOption* OptionOfControl(OptionTable table, int control);
// The control's kind in the table; Unbound when the table does not bind it.
ControlKind KindOfControl(OptionTable table, int control);

// Calls visit(control id) for every control of the kind, in table order.
template <class Visit>
void ForEachControlOf(OptionTable table, ControlKind kind, Visit visit) {
  for (const StoredOption& option : table) {
    if (option.control.kind == kind) visit(option.control.id);
  }
}
const StoredOption* OptionNamed(OptionTable table, const char* field);
