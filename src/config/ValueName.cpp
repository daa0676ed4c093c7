#include "config/ValueName.h"

#include <cstdio>

#include "COMMON/EncodedText.h"

std::string SettingsValueName(int group, int index) {
  // Room for two full 32-bit numbers with their signs, the underscore and the terminator.
  char name[32];
  std::snprintf(name, sizeof name, EncodedText(ENCODED_TEXT("%03d_%03d")).Text(), group, index);
  return name;
}
