#pragma once
// One registry value as a test found it, put back when the object goes: the
// same type and bytes, or no value at all when there was none. Tests that
// change the real Wine registry hold one for each value they touch.

#include <windows.h>

#include <string>
#include <vector>

class SavedRegistryValue {
 public:
  SavedRegistryValue(HKEY root, std::string path, std::string name);
  ~SavedRegistryValue();
  SavedRegistryValue(const SavedRegistryValue&) = delete;
  SavedRegistryValue& operator=(const SavedRegistryValue&) = delete;

  // Removes the value for the test (the saved state stays).
  void Delete() const;

 private:
  HKEY root_;
  std::string path_;
  std::string name_;
  bool existed_ = false;
  DWORD type_ = 0;
  std::vector<BYTE> data_;
};

// Small registry helpers for the tests' checks.
bool ReadRegistryDword(HKEY root, const char* path, const char* name, DWORD& value);
bool ReadRegistryText(HKEY root, const char* path, const char* name, std::string& text);
void WriteRegistryDword(HKEY root, const char* path, const char* name, DWORD value);
void WriteRegistryText(HKEY root, const char* path, const char* name, const char* text);
bool RegistryValueExists(HKEY root, const char* path, const char* name);
