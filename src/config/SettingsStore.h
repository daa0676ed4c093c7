#pragma once
// The settings store: one registry key of the current user, values named
// "%03d_%03d" after a group and an index. Integers are REG_DWORD, floats the
// four bytes of the float as REG_BINARY, texts REG_SZ with their terminator.
// Reads check only the size of the stored data, not its type.

#include <windows.h>

#include <cstdint>
#include <string>

// Reads or writes one value of an open key. Exactly one data argument is used,
// the first given in the order integer, float, text; with none, nothing
// happens and the result is true. A failed read leaves the data as it was.
bool ExchangeValue(bool save, HKEY key, int group, int index, std::int32_t* integer, float* real, char* text,
                   int capacity);

// One value of each kind, for callers that exchange a whole option set.
inline bool ExchangeInteger(bool save, HKEY key, int group, int index, std::int32_t& value) {
  return ExchangeValue(save, key, group, index, &value, nullptr, nullptr, 0);
}
inline bool ExchangeFloat(bool save, HKEY key, int group, int index, float& value) {
  return ExchangeValue(save, key, group, index, nullptr, &value, nullptr, 0);
}
inline bool ExchangeText(bool save, HKEY key, int group, int index, char* text, int capacity) {
  return ExchangeValue(save, key, group, index, nullptr, nullptr, text, capacity);
}

// Opens root\subKeyPath (creating it when saving; a load never creates it),
// exchanges one value if a data argument is given, closes the key.
bool AccessStoredValue(bool save, HKEY root, const char* subKeyPath, int group, int index, std::int32_t* integer,
                       float* real, char* text, int capacity);

// The sub-key path of the settings key under HKEY_CURRENT_USER, decoded from
// its constant at each call.
std::string SettingsKeyPath();
