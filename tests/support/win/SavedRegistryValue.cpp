/*
 * Saves one registry value byte for byte before a test changes it, puts it back afterwards, and
 * gives tests short reads and writes of single values. The constructor captures type and data, the
 * test then writes or deletes freely, and the destructor restores what was captured. Each helper
 * opens its own key for one call: reads go through Open, writes through Create.
 */
#include "support/win/SavedRegistryValue.h"

#include <cstring>
#include <utility>

#include "COMMON/RegistryKey.h"

SavedRegistryValue::SavedRegistryValue(HKEY root, std::string path, std::string name)
    : root_(root), path_(std::move(path)), name_(std::move(name)) {
  const RegistryKey key = RegistryKey::Open(root_, path_.c_str(), KEY_QUERY_VALUE);
  if (!key.IsOpen()) return;
  DWORD size = 0;
  // Without a buffer this call gives just the type and byte count, so that data_ can be sized for
  // the second one. An early return leaves existed_ false, which makes the destructor delete the
  // value.
  if (RegQueryValueExA(key.Get(), name_.c_str(), nullptr, &type_, nullptr, &size) != ERROR_SUCCESS) return;
  data_.resize(size);
  existed_ = RegQueryValueExA(key.Get(), name_.c_str(), nullptr, &type_, data_.data(), &size) == ERROR_SUCCESS;
}

SavedRegistryValue::~SavedRegistryValue() {
  if (!existed_) {
    Delete();
    return;
  }
  // Create rather than Open, because the test may have removed the whole key.
  const RegistryKey key = RegistryKey::Create(root_, path_.c_str(), KEY_SET_VALUE);
  if (key.IsOpen()) {
    RegSetValueExA(key.Get(), name_.c_str(), 0, type_, data_.data(), static_cast<DWORD>(data_.size()));
  }
}

void SavedRegistryValue::Delete() const {
  const RegistryKey key = RegistryKey::Open(root_, path_.c_str(), KEY_SET_VALUE);
  if (key.IsOpen()) RegDeleteValueA(key.Get(), name_.c_str());
}

bool ReadRegistryDword(HKEY root, const char* path, const char* name, DWORD& value) {
  const RegistryKey key = RegistryKey::Open(root, path, KEY_QUERY_VALUE);
  DWORD size = sizeof value;
  return key.IsOpen() &&
         RegQueryValueExA(key.Get(), name, nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size) == ERROR_SUCCESS;
}

bool ReadRegistryText(HKEY root, const char* path, const char* name, std::string& text) {
  const RegistryKey key = RegistryKey::Open(root, path, KEY_QUERY_VALUE);
  char buffer[1024] = {};
  // One byte of the zeroed buffer is held back, so data stored without a terminator still ends in
  // a zero. Data over 1023 bytes fails and leaves `text` untouched.
  DWORD size = sizeof buffer - 1;
  if (!key.IsOpen() ||
      RegQueryValueExA(key.Get(), name, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS) {
    return false;
  }
  text = buffer;
  return true;
}

void WriteRegistryDword(HKEY root, const char* path, const char* name, DWORD value) {
  const RegistryKey key = RegistryKey::Create(root, path, KEY_SET_VALUE);
  if (key.IsOpen()) RegSetValueExA(key.Get(), name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

void WriteRegistryText(HKEY root, const char* path, const char* name, const char* text) {
  const RegistryKey key = RegistryKey::Create(root, path, KEY_SET_VALUE);
  if (key.IsOpen()) {
    // The size of REG_SZ data includes the terminator: "abc" is stored as 4 bytes.
    RegSetValueExA(key.Get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                   static_cast<DWORD>(std::strlen(text) + 1));
  }
}

bool RegistryValueExists(HKEY root, const char* path, const char* name) {
  const RegistryKey key = RegistryKey::Open(root, path, KEY_QUERY_VALUE);
  return key.IsOpen() && RegQueryValueExA(key.Get(), name, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}
