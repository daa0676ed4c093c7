#pragma once
// The option row of a field named in a test's table of cases. The program
// names its rows by field while compiling; tests that list options by name
// find them here.

#include <cstring>

#include "config/OptionTable.h"

// The row of the field of that name; null when the table has none.
inline const OptionRow* OptionRowNamed(OptionTable table, const char* field) {
  for (const OptionRow& option : table) {
    if (std::strcmp(option.field, field) == 0) return &option;
  }
  return nullptr;
}
