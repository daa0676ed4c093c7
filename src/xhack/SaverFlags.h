#pragma once
// The Linux program's option flags, described once: every option of the
// effect's table and of the run's table as a flag that points at the option's
// row, whose label, range, value names and default the flag shows. The
// command-line parser, the help text and the settings description that
// XScreenSaver's dialog reads are all made from this table, so they cannot
// disagree.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "config/OptionTable.h"

enum class FlagKind : std::uint8_t {
  Switch,    // -name turns the option on, -no-name off
  Integer,   // -name N, a whole number in the row's range
  Real,      // -name X, a number in the row's range
  Choice,    // -name WORD, one of the flag's words
  Color,     // -name COLOR, any form X reads (NumericColor.h, ColorNames.h)
  ColorSet,  // -colors "#base #highlight #background #noise"
  Text,      // -name TEXT, cut to the field's capacity
};

// The option set a flag's row belongs to.
enum class FlagOptions : std::uint8_t { Effect, Run };

struct SaverFlag {
  const char* name;  // without the leading dash
  FlagKind kind;
  FlagOptions options;
  const OptionRow* row;  // the option's row in its set's table; null for ColorSet
  // Choice: shorter words than the row's value names, in the same order, that
  // the flag prefers; or null.
  const char* const* shortWords = nullptr;
  // False for the flags that are no setting a user keeps (the seed) or that
  // only repeat others (-colors); the settings description leaves them out.
  bool isSetting = true;
  const char* ownLabel = nullptr;   // the words of a flag without a row (-colors)
  const char* valueWord = nullptr;  // Text: what the value is, in the help ("FILE"); null: TEXT
};

std::span<const SaverFlag> SaverFlags();

// The flag of that name (without dashes), or null.
const SaverFlag* FindSaverFlag(const std::string& name);

// The settings page's words for the flag's option.
const char* FlagLabel(const SaverFlag& flag);

// The rows of the colour options that -colors sets, in the order it takes them.
std::span<const OptionRow* const> ColorSetRows();

// The words a Choice flag takes, by value: the preferred word first, then
// the page's label in flag form ("All chars" becomes "all-chars") when it
// differs. Empty for other kinds.
std::vector<std::vector<std::string>> ChoiceWords(const SaverFlag& flag);

// A colour reference as "#rrggbb".
std::string ColorText(std::uint32_t color);
