#include "setup/SaverChoice.h"

#include <vector>

#include "COMMON/RegistryKey.h"

namespace {

constexpr char kDesktopKey[] = "Control Panel\\Desktop";
constexpr wchar_t kSaverValue[] = L"SCRNSAVE.EXE";

bool SamePath(const std::wstring& a, const std::wstring& b) {
  // File names compare as the file system does: ordinal, letter case ignored.
  return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
         CSTR_EQUAL;
}

std::wstring ShortPathOf(const std::wstring& path) {
  const DWORD needed = GetShortPathNameW(path.c_str(), nullptr, 0);
  if (needed == 0) return L"";
  std::vector<wchar_t> buffer(needed);
  const DWORD written = GetShortPathNameW(path.c_str(), buffer.data(), needed);
  if (written == 0 || written >= needed) return L"";
  return std::wstring(buffer.data(), written);
}

// The short form of saverPath. After a removal the file is gone and only its
// folder has a short form; the file name then stands as it is, which is its
// own short form when it fits 8.3, as the saver's name does.
std::wstring ShortFormOf(const std::wstring& saverPath) {
  const std::wstring whole = ShortPathOf(saverPath);
  if (!whole.empty()) return whole;
  const std::size_t slash = saverPath.find_last_of(L"\\/");
  if (slash == std::wstring::npos) return L"";
  const std::wstring folder = ShortPathOf(saverPath.substr(0, slash));
  return folder.empty() ? L"" : folder + saverPath.substr(slash);
}

}  // namespace

std::optional<std::wstring> ChosenSaver() {
  const RegistryKey desktop = RegistryKey::Open(HKEY_CURRENT_USER, kDesktopKey, KEY_QUERY_VALUE);
  if (!desktop.IsOpen()) return std::nullopt;
  DWORD type = 0;
  DWORD bytes = 0;
  if (RegQueryValueExW(desktop.Get(), kSaverValue, nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ)) {
    return std::nullopt;
  }
  // One more character than stored: a value written without its terminator.
  std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 1, L'\0');
  bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  if (RegQueryValueExW(desktop.Get(), kSaverValue, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &bytes) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  return std::wstring(text.data());
}

LONG ChooseSaver(const std::wstring& saverPath) {
  const RegistryKey desktop = RegistryKey::Create(HKEY_CURRENT_USER, kDesktopKey, KEY_SET_VALUE);
  if (!desktop.IsOpen()) return ERROR_ACCESS_DENIED;
  const auto bytes = static_cast<DWORD>((saverPath.size() + 1) * sizeof(wchar_t));
  return RegSetValueExW(desktop.Get(), kSaverValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(saverPath.c_str()),
                        bytes);
}

LONG ForgetChosenSaver() {
  const RegistryKey desktop = RegistryKey::Open(HKEY_CURRENT_USER, kDesktopKey, KEY_SET_VALUE);
  if (!desktop.IsOpen()) return ERROR_SUCCESS;
  const LONG result = RegDeleteValueW(desktop.Get(), kSaverValue);
  return result == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : result;
}

DWORD ActivateScreenSaver() {
  // Written straight into the registry, the switch would wait for the next
  // sign-in: the session keeps the value it read then.
  if (!SystemParametersInfoW(SPI_SETSCREENSAVEACTIVE, TRUE, nullptr, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE)) {
    return GetLastError();
  }
  return ERROR_SUCCESS;
}

bool ChoiceNamesSaver(const std::wstring& chosen, const std::wstring& saverPath) {
  if (chosen.empty() || saverPath.empty()) return false;
  if (SamePath(chosen, saverPath)) return true;
  const std::wstring shortForm = ShortFormOf(saverPath);
  return !shortForm.empty() && SamePath(chosen, shortForm);
}
