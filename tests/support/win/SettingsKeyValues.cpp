#include "support/win/SettingsKeyValues.h"

#include <cstring>

#include "COMMON/RegistryKey.h"
#include "config/SettingsStore.h"

std::vector<StoredValue> ListSettingsValues() {
  std::vector<StoredValue> values;
  const RegistryKey key = RegistryKey::Open(HKEY_CURRENT_USER, SettingsKeyPath().c_str(), KEY_READ);
  if (!key.IsOpen()) return values;
  for (DWORD i = 0;; ++i) {
    char name[256];
    // Both sizes are in-out: the call replaces them with the lengths it found, so each pass sets
    // them to full capacity again.
    DWORD nameSize = sizeof name;
    DWORD type = 0;
    unsigned char data[1024];
    DWORD dataSize = sizeof data;
    if (RegEnumValueA(key.Get(), i, name, &nameSize, nullptr, &type, data, &dataSize) != ERROR_SUCCESS) break;
    values.push_back({name, type, std::vector<unsigned char>(data, data + dataSize)});
  }
  return values;
}

// The pointer refers into `values` and is valid only as long as that vector is unchanged; names
// are compared exactly, case included.
const StoredValue* FindStoredValue(const std::vector<StoredValue>& values, const char* name) {
  for (const StoredValue& value : values) {
    if (value.name == name) return &value;
  }
  return nullptr;
}

bool WriteRawSettingsValue(const char* name, DWORD type, const void* data, DWORD size) {
  const RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, SettingsKeyPath().c_str(), KEY_WRITE);
  return key.IsOpen() &&
         RegSetValueExA(key.Get(), name, 0, type, static_cast<const BYTE*>(data), size) == ERROR_SUCCESS;
}

namespace {
std::wstring WideName(const char* name) { return std::wstring(name, name + std::strlen(name)); }
}  // namespace

bool WriteWideSettingsValue(const char* name, DWORD type, const void* data, DWORD size) {
  const RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, SettingsKeyPath().c_str(), KEY_WRITE);
  return key.IsOpen() && RegSetValueExW(key.Get(), WideName(name).c_str(), 0, type, static_cast<const BYTE*>(data),
                                        size) == ERROR_SUCCESS;
}

bool ReadWideSettingsValue(const char* name, StoredValue& value) {
  const RegistryKey key = RegistryKey::Open(HKEY_CURRENT_USER, SettingsKeyPath().c_str(), KEY_READ);
  if (!key.IsOpen()) return false;
  unsigned char data[4096];
  DWORD type = 0, size = sizeof data;
  if (RegQueryValueExW(key.Get(), WideName(name).c_str(), nullptr, &type, data, &size) != ERROR_SUCCESS) return false;
  value = {name, type, std::vector<unsigned char>(data, data + size)};
  return true;
}

bool SettingsKeyExists() { return RegistryKey::Open(HKEY_CURRENT_USER, SettingsKeyPath().c_str(), KEY_READ).IsOpen(); }

void DeleteSettingsKey() { RegDeleteKeyA(HKEY_CURRENT_USER, SettingsKeyPath().c_str()); }
