#include "COMMON/RegistryKey.h"
#include "config/GeneralOptionTable.h"
#include "config/SettingsStore.h"
#include "saver/SaverHost.h"

bool SaverHost::PersistSettings(HWND window, bool save, int group) {
  // The effect's options get their defaults whatever the registry holds; the
  // general ones keep the values they have.
  if (!save) SetDefaults(window, 0);
  // A load creates the key too, so the first run leaves an empty key behind.
  const REGSAM access = save ? KEY_WRITE : KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY;
  const RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, SettingsKeyPath().c_str(), access);
  if (!key.IsOpen()) return false;
  ExchangeOptionTable(save, key.Get(), group, 0, GeneralOptionTable(), &general);
  PersistOptions(window, save, key.Get(), group, kFirstEffectEntry);
  return true;
}
