#pragma once
// Names of the values in the settings key: group and index as decimal numbers
// of at least three digits with leading zeros, joined by an underscore
// (group 0, index 17 is "000_017").

#include <string>

std::string SettingsValueName(int group, int index);
