#pragma once
// How a flag's values read in words, in the form the flag takes them: the
// default ("10000", "1.0", "on", "matrix1", "#64e175") read from the option
// tables, and a number flag's range, for the error lines, the help text and
// the settings description.

#include <string>

#include "xhack/SaverFlags.h"

std::string DefaultValueText(const SaverFlag& flag);

// Whether a Switch flag's option is on by default.
bool SwitchIsOnByDefault(const SaverFlag& flag);

// A value of an Integer or Real flag: whole for Integer, one decimal for
// Real (every real option moves in tenths).
std::string NumberText(const SaverFlag& flag, double value);

// "0 to 30000" for a number flag.
std::string RangeText(const SaverFlag& flag);
