#pragma once
// One open registry key with one owner: the key is closed when the object goes.
// Opening never creates a key; creating opens an existing one as well.

#include <windows.h>

class RegistryKey {
 public:
  RegistryKey() = default;
  ~RegistryKey() { Close(); }
  RegistryKey(RegistryKey&& other) noexcept : key_(other.key_) { other.key_ = nullptr; }
  RegistryKey& operator=(RegistryKey&& other) noexcept {
    if (this != &other) {
      Close();
      key_ = other.key_;
      other.key_ = nullptr;
    }
    return *this;
  }
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;

  // The existing key root\path with the given rights; empty when it cannot be opened.
  static RegistryKey Open(HKEY root, const char* path, REGSAM access) {
    RegistryKey result;
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path, 0, access, &key) == ERROR_SUCCESS) result.key_ = key;
    return result;
  }

  // The key root\path, created when it does not exist yet; empty on failure.
  static RegistryKey Create(HKEY root, const char* path, REGSAM access) {
    RegistryKey result;
    HKEY key = nullptr;
    if (RegCreateKeyExA(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key, nullptr) ==
        ERROR_SUCCESS) {
      result.key_ = key;
    }
    return result;
  }

  bool IsOpen() const { return key_ != nullptr; }
  HKEY Get() const { return key_; }

 private:
  void Close() {
    if (key_) RegCloseKey(key_);
    key_ = nullptr;
  }

  HKEY key_ = nullptr;
};
