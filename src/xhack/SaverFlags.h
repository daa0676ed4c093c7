#pragma once
// The Linux program's option flags, described once: every option of the
// effect's table and of the run's table as a flag named after the words of
// the settings page, with the range or the words it takes. The command-line
// parser, the help text and the settings description that XScreenSaver's
// dialog reads are all made from this table, so they cannot disagree.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "config/OptionTable.h"

enum class FlagKind : std::uint8_t {
  Switch,    // -name turns the option on, -no-name off
  Integer,   // -name N, a whole number from low to high
  Real,      // -name X, a number from low to high
  Choice,    // -name WORD, one of the flag's words
  Color,     // -name #rrggbb
  ColorSet,  // -colors "#base #highlight #background #noise"
  Text,      // -name TEXT, shorter than the field's capacity
};

// The option set a flag's field lives in.
enum class FlagOptions : std::uint8_t { Effect, Run };

struct SaverFlag {
  const char* name;   // without the leading dash
  const char* label;  // the settings page's words for it
  FlagKind kind;
  FlagOptions options;
  const char* field;  // the option's field in its set's table; null for ColorSet
  double low = 0.0;   // Integer and Real
  double high = 0.0;
  // Choice: the name of each value from 0 up (null past the last), and
  // shorter words in the same order that the flag prefers, or null.
  const char* (*valueLabel)(std::int32_t) = nullptr;
  const char* const* shortWords = nullptr;
  // False for the flags that are no setting a user keeps (the seed) or that
  // only repeat others (-colors); the settings description leaves them out.
  bool isSetting = true;
};

std::span<const SaverFlag> SaverFlags();

// The flag of that name (without dashes), or null.
const SaverFlag* FindSaverFlag(const std::string& name);

// The option row of a flag's field in its set's table; null for ColorSet.
const StoredOption* OptionOfFlag(const SaverFlag& flag);

// The colour options that -colors sets, in the order it takes them.
std::span<const char* const> ColorSetFields();

// The words a Choice flag takes, by value: the preferred word first, then
// the page's label in flag form ("All chars" becomes "all-chars") when it
// differs. Empty for other kinds.
std::vector<std::vector<std::string>> ChoiceWords(const SaverFlag& flag);

// A colour reference as "#rrggbb".
std::string ColorText(std::uint32_t color);
