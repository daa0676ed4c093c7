#include "online/AutoDial.h"

#include <windows.h>

#include "COMMON/EncodedText.h"
#include "COMMON/RegistryKey.h"

namespace {

const char* InternetSettingsPath() {
  return ENCODED_TEXT("Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings");
}
const char* AutoDialValueName() { return ENCODED_TEXT("EnableAutodial"); }

}  // namespace

bool SetAutoDial(bool on, bool* wasOn, bool readOnly) {
  const RegistryKey key =
      RegistryKey::Open(HKEY_CURRENT_USER, EncodedText(InternetSettingsPath()), KEY_QUERY_VALUE | KEY_SET_VALUE);
  if (!key.IsOpen()) return false;
  EncodedText name(AutoDialValueName());
  DWORD type = 0;
  DWORD value = 0;
  DWORD size = sizeof value;
  if (RegQueryValueExA(key.Get(), name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS) {
    return false;
  }
  if (wasOn) *wasOn = value == 1;
  if (readOnly) return true;
  const DWORD wanted = on ? 1 : 0;
  if (value == wanted) return true;
  return RegSetValueExA(key.Get(), name, 0, type, reinterpret_cast<const BYTE*>(&wanted), size) == ERROR_SUCCESS;
}
