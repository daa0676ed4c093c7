#include "config/SettingsStore.h"

#include <cstring>
#include <vector>

#include "COMMON/EncodedText.h"
#include "COMMON/RegistryKey.h"
#include "config/ValueName.h"

namespace {

constexpr DWORD kWordBytes = 4;  // the stored size of an integer or a float

bool WriteValue(HKEY key, const std::string& name, DWORD type, const void* data, DWORD size) {
  return RegSetValueExA(key, name.c_str(), 0, type, static_cast<const BYTE*>(data), size) == ERROR_SUCCESS;
}

// Reads a value of at most four bytes, whatever its type. Shorter data is
// zero-extended. The target is touched only on success: after a failed query
// the system leaves the buffer's contents undefined, so it reads into a copy.
bool ReadWord(HKEY key, const std::string& name, void* target) {
  unsigned char bytes[kWordBytes] = {};
  DWORD size = kWordBytes;
  if (RegQueryValueExA(key, name.c_str(), nullptr, nullptr, bytes, &size) != ERROR_SUCCESS) return false;
  std::memcpy(target, bytes, kWordBytes);
  return true;
}

// Reads a text of at most capacity bytes, terminator included. The buffer is
// always left terminated: a stored text that fills the capacity without a
// terminator does not fit, and the buffer stays as it was.
bool ReadText(HKEY key, const std::string& name, char* text, int capacity) {
  if (capacity <= 0) return false;
  std::vector<char> bytes(static_cast<std::size_t>(capacity), '\0');
  DWORD size = static_cast<DWORD>(capacity);
  if (RegQueryValueExA(key, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(bytes.data()), &size) !=
      ERROR_SUCCESS) {
    return false;
  }
  if (size == static_cast<DWORD>(capacity) && bytes[size - 1] != '\0') return false;
  std::memcpy(text, bytes.data(), size);
  if (size < static_cast<DWORD>(capacity)) text[size] = '\0';
  return true;
}

}  // namespace

bool ExchangeValue(bool save, HKEY key, int group, int index, std::int32_t* integer, float* real, char* text,
                   int capacity) {
  if (!integer && !real && !text) return true;
  const std::string name = SettingsValueName(group, index);
  if (integer) {
    return save ? WriteValue(key, name, REG_DWORD, integer, kWordBytes) : ReadWord(key, name, integer);
  }
  if (real) {
    return save ? WriteValue(key, name, REG_BINARY, real, kWordBytes) : ReadWord(key, name, real);
  }
  if (save) return WriteValue(key, name, REG_SZ, text, static_cast<DWORD>(std::strlen(text) + 1));
  return ReadText(key, name, text, capacity);
}

void ExchangeOptionTable(bool save, HKEY key, int group, int firstEntry, OptionTable table, void* object) {
  for (const OptionRow& option : table) {
    if (!IsStored(option)) continue;
    float* real = FloatField(option, object);
    ExchangeValue(save, key, group, firstEntry + option.entry, IntegerField(option, object), real,
                  TextField(option, object), option.capacity);
    // Any four bytes read as a float: one that is not finite or that the
    // dialog could not have set would reach the scene as it is.
    if (!save && real != nullptr && !FloatFitsOption(option, *real)) *real = static_cast<float>(option.numberDefault);
  }
}

bool AccessStoredValue(bool save, HKEY root, const char* subKeyPath, int group, int index, std::int32_t* integer,
                       float* real, char* text, int capacity) {
  const RegistryKey key =
      save ? RegistryKey::Create(root, subKeyPath, KEY_WRITE) : RegistryKey::Open(root, subKeyPath, KEY_READ);
  if (!key.IsOpen()) return false;
  return ExchangeValue(save, key.Get(), group, index, integer, real, text, capacity);
}

bool StoredValueExists(HKEY root, const char* subKeyPath, int group, int index) {
  const RegistryKey key = RegistryKey::Open(root, subKeyPath, KEY_QUERY_VALUE);
  return key.IsOpen() && RegQueryValueExA(key.Get(), SettingsValueName(group, index).c_str(), nullptr, nullptr, nullptr,
                                          nullptr) == ERROR_SUCCESS;
}

std::string SettingsKeyPath() { return EncodedText(ENCODED_TEXT("Software\\Drizzlet\\Drizzlet Screen Saver")).Text(); }
