#pragma once
// The options, described once: for every option the field it lives in, its
// kind, the field's capacity, its default, the range it may take, the words
// that name it and its values, and its entry in the settings store (or that it
// is not stored). The settings store exchanges a whole table (a loaded float
// outside its range gets its default), the option structs take their defaults
// from it, every front end reads the ranges and words from it (the Settings
// dialog's pages through their bindings, config/ControlBinding.h; the Linux
// program's flags), and the tests and the end-to-end scripts read their entry
// numbers from it.
//
// A table describes the fields of one plain option struct by byte offset, so
// that one loop serves every option set. Kind and capacity are derived from
// the field's declared type, so they cannot disagree with the struct.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

// How an option is stored: a 32-bit integer (flags, counts, colour
// references), a 32-bit float, or a zero-terminated text of at most its
// capacity bytes. A Text is kept in the store as the system's narrow text
// (on Windows the ANSI code page); a WideText holds UTF-8 in memory and is
// stored as Unicode, so that every character survives on any system.
enum class OptionKind : std::uint8_t { Integer, Float, Text, WideText };

// The values a number option may take, both ends included.
struct OptionRange {
  double low;
  double high;
};

// The entry of an option that lives only on a command line.
inline constexpr int kNotStored = -1;

struct OptionRow {
  int entry;  // index in the settings store, offset from the set's first entry, or kNotStored
  OptionKind kind;
  const char* field;             // the field's name in its struct
  std::size_t offset;            // of the field in its struct
  int capacity;                  // bytes of the field; a text's limit, terminator included
  double numberDefault;          // integer and float options; every 32-bit integer fits exactly
  std::string (*textDefault)();  // text options: the decoded default, or null for empty
  // What the page's slider or a flag may set a number to; none: any value.
  std::optional<OptionRange> range{};
  // The settings page's words for the option; null where no front end names it.
  const char* label = nullptr;
  // A choice's value names as the settings page lists them, from 0 up (null
  // past the last); null for options that are no choice.
  const char* (*valueLabel)(std::int32_t) = nullptr;

  // The row with those words, range or value names added.
  constexpr OptionRow Labeled(const char* words) const {
    OptionRow row = *this;
    row.label = words;
    return row;
  }
  constexpr OptionRow Within(double low, double high) const {
    OptionRow row = *this;
    row.range = OptionRange{low, high};
    return row;
  }
  constexpr OptionRow Choices(const char* (*names)(std::int32_t)) const {
    OptionRow row = *this;
    row.valueLabel = names;
    return row;
  }
};

using OptionTable = std::span<const OptionRow>;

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

template <class Field>
consteval OptionKind WideTextKind() {
  static_assert(KindOfField<Field>() == OptionKind::Text, "wide texts are char arrays too");
  return OptionKind::WideText;
}

// A row of a table over Struct. The default of a number option is its value;
// that of a text option is a function giving the text (nullptr: empty).
// Labeled, Within and Choices add the rest.
#define DRZ_NUMBER_OPTION(entry, Struct, field, defaultValue)                               \
  OptionRow {                                                                               \
    entry, KindOfField<decltype(Struct::field)>(), #field, offsetof(Struct, field),         \
        static_cast<int>(sizeof(Struct::field)), static_cast<double>(defaultValue), nullptr \
  }
#define DRZ_TEXT_OPTION(entry, Struct, field, defaultText)                          \
  OptionRow {                                                                       \
    entry, KindOfField<decltype(Struct::field)>(), #field, offsetof(Struct, field), \
        static_cast<int>(sizeof(Struct::field)), 0.0, defaultText                   \
  }
// A text kept as Unicode in the store, empty by default.
#define DRZ_WIDE_TEXT_OPTION(entry, Struct, field)                                   \
  OptionRow {                                                                        \
    entry, WideTextKind<decltype(Struct::field)>(), #field, offsetof(Struct, field), \
        static_cast<int>(sizeof(Struct::field)), 0.0, nullptr                        \
  }

// The row of the field at that byte offset of the table's struct, found
// while compiling, so that code names a row by its field
// (RowOfField(table, offsetof(Struct, field))) and a field without a row
// does not compile.
consteval const OptionRow& RowOfField(OptionTable table, std::size_t offset) {
  for (const OptionRow& row : table) {
    if (row.offset == offset) return row;
  }
  throw "the table has no row for this field";
}

constexpr bool IsStored(const OptionRow& option) { return option.entry != kNotStored; }

// The addresses of one option's field inside an option struct.
inline std::int32_t* IntegerField(const OptionRow& option, void* object) {
  return option.kind == OptionKind::Integer
             ? reinterpret_cast<std::int32_t*>(static_cast<unsigned char*>(object) + option.offset)
             : nullptr;
}
inline float* FloatField(const OptionRow& option, void* object) {
  return option.kind == OptionKind::Float
             ? reinterpret_cast<float*>(static_cast<unsigned char*>(object) + option.offset)
             : nullptr;
}
// Texts of both kinds: UTF-8 for a WideText.
constexpr bool IsText(const OptionRow& option) {
  return option.kind == OptionKind::Text || option.kind == OptionKind::WideText;
}
inline char* TextField(const OptionRow& option, void* object) {
  return IsText(option) ? reinterpret_cast<char*>(static_cast<unsigned char*>(object) + option.offset) : nullptr;
}

// Whether a float option may hold the value: finite and, when the option has
// a range, within it.
bool FloatFitsOption(const OptionRow& option, float value);

// Sets every option of the table in object to its default.
void ApplyOptionDefaults(OptionTable table, void* object);
