#pragma once
// Raw access to the settings key of the test prefix's registry, for tests that
// check what the program stores or give it values of their own.

#include <windows.h>

#include <string>
#include <vector>

struct StoredValue {
  std::string name;
  DWORD type;
  std::vector<unsigned char> data;
};

// Every value of the settings key, as the registry lists it; empty when the
// key does not exist.
std::vector<StoredValue> ListSettingsValues();

// The value of that name in the list, or null.
const StoredValue* FindStoredValue(const std::vector<StoredValue>& values, const char* name);

// Writes one raw value into the settings key (created when missing); false on failure.
bool WriteRawSettingsValue(const char* name, DWORD type, const void* data, DWORD size);

// The same for the wide API: for a REG_SZ the data are UTF-16 bytes as given.
bool WriteWideSettingsValue(const char* name, DWORD type, const void* data, DWORD size);

// One value as the wide API reads it (a REG_SZ as its UTF-16 bytes, with the
// terminator), or false when it cannot be read.
bool ReadWideSettingsValue(const char* name, StoredValue& value);

bool SettingsKeyExists();
void DeleteSettingsKey();
