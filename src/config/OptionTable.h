#pragma once
// The stored options, described once: for every option its entry in the
// settings store, its kind, the field it lives in, the field's capacity, its
// default, the dialog control that edits it and, for a float, the range the
// dialog can set. The settings store exchanges a whole table (a loaded float
// outside its range gets its default), the option structs take their
// defaults from it, the Settings dialog's check boxes and float sliders are
// bound through it, and the tests and the end-to-end scripts read their entry
// numbers from it.
//
// A table describes the fields of one plain option struct by byte offset, so
// that one loop serves every option set. Kind and capacity are derived from
// the field's declared type, so they cannot disagree with the struct.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <type_traits>

// How an option is stored: a 32-bit integer (flags, counts, colour
// references), a 32-bit float, or a zero-terminated text of at most its
// capacity bytes.
enum class OptionKind : std::uint8_t { Integer, Float, Text };

struct StoredOption {
  int entry;  // index in the settings store, or offset from the set's first entry
  OptionKind kind;
  const char* field;             // the field's name in its struct
  std::size_t offset;            // of the field in its struct
  int capacity;                  // bytes of the field; a text's limit, terminator included
  double numberDefault;          // integer and float options; every 32-bit integer fits exactly
  std::string (*textDefault)();  // text options: the decoded default, or null for empty
  int control;                   // the dialog control that edits the option, or 0
  double minimum;                // float options: the lowest and highest value the dialog can set
  double maximum;
};

// The range of a float option that nothing edits: every finite float.
inline constexpr double kLowestFloat = std::numeric_limits<float>::lowest();
inline constexpr double kHighestFloat = std::numeric_limits<float>::max();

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
// that of a text option is a function giving the text (nullptr: empty). A
// float that the dialog edits is a ranged option.
#define DRZ_RANGED_OPTION(entry, Struct, field, defaultValue, minimum, maximum, control)                               \
  StoredOption {                                                                                                       \
    entry, KindOfField<decltype(Struct::field)>(), #field, offsetof(Struct, field),                                    \
        static_cast<int>(sizeof(Struct::field)), static_cast<double>(defaultValue), nullptr, control, minimum, maximum \
  }
#define DRZ_NUMBER_OPTION(entry, Struct, field, defaultValue, control) \
  DRZ_RANGED_OPTION(entry, Struct, field, defaultValue, kLowestFloat, kHighestFloat, control)
#define DRZ_TEXT_OPTION(entry, Struct, field, defaultText, control)                                     \
  StoredOption {                                                                                        \
    entry, KindOfField<decltype(Struct::field)>(), #field, offsetof(Struct, field),                     \
        static_cast<int>(sizeof(Struct::field)), 0.0, defaultText, control, kLowestFloat, kHighestFloat \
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

// Whether a float option may hold the value: finite and within its range.
bool FloatFitsOption(const StoredOption& option, float value);

// Sets every option of the table in object to its default.
void ApplyOptionDefaults(OptionTable table, void* object);

// The option edited by the control, or the one with the field name; null when
// the table has none.
const StoredOption* OptionOfControl(OptionTable table, int control);
const StoredOption* OptionNamed(OptionTable table, const char* field);
