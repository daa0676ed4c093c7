#include "config/SettingsStore.h"

#include <cstring>
#include <optional>
#include <vector>

#include "COMMON/EncodedText.h"
#include "COMMON/RegistryKey.h"
#include "COMMON/Utf16Text.h"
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

std::wstring WideName(int group, int index) {
  const std::string name = SettingsValueName(group, index);  // digits and '_' only
  return std::wstring(name.begin(), name.end());
}

// The stored UTF-16 text of a REG_SZ value, without its terminator. Unfit:
// another type, an odd size, or more than maxUnits units.
enum class WideRead { Missing, Unfit, Read };
WideRead ReadWideValue(HKEY key, const std::wstring& name, std::size_t maxUnits, std::wstring& wide) {
  DWORD type = 0, size = 0;
  const LSTATUS found = RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size);
  if (found == ERROR_FILE_NOT_FOUND) return WideRead::Missing;
  if (found != ERROR_SUCCESS || type != REG_SZ || size % sizeof(wchar_t) != 0 || size / sizeof(wchar_t) > maxUnits + 1)
    return WideRead::Unfit;
  std::wstring units(size / sizeof(wchar_t), L'\0');
  if (RegQueryValueExW(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(units.data()), &size) !=
          ERROR_SUCCESS ||
      type != REG_SZ || size != units.size() * sizeof(wchar_t))
    return WideRead::Unfit;
  if (!units.empty() && units.back() == L'\0') units.pop_back();
  wide = std::move(units);
  return WideRead::Read;
}

}  // namespace

bool ExchangeWideText(bool save, HKEY key, int group, int index, char* text, int capacity) {
  if (capacity <= 0) return false;
  const std::wstring name = WideName(group, index);
  if (save) {
    const std::optional<std::wstring> wide = Utf16OfUtf8(text);
    const std::wstring stored = wide.value_or(std::wstring());
    const auto bytes = static_cast<DWORD>((stored.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(stored.c_str()), bytes) ==
               ERROR_SUCCESS &&
           wide.has_value();
  }
  // Every UTF-16 unit becomes at least one UTF-8 byte, so a longer text cannot fit.
  const auto maxUnits = static_cast<std::size_t>(capacity - 1);
  std::wstring wide;
  const WideRead read = ReadWideValue(key, name, maxUnits, wide);
  if (read == WideRead::Missing) return false;
  // A NUL would end the text early in memory.
  const bool whole = read == WideRead::Read && wide.find(L'\0') == std::wstring::npos;
  const std::optional<std::string> utf8 = whole ? Utf8OfUtf16(wide) : std::nullopt;
  if (!utf8 || utf8->size() > maxUnits) {
    text[0] = '\0';
    return false;
  }
  std::memcpy(text, utf8->c_str(), utf8->size() + 1);
  return true;
}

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
    if (option.kind == OptionKind::WideText) {
      ExchangeWideText(save, key, group, firstEntry + option.entry, TextField(option, object), option.capacity);
      continue;
    }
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
