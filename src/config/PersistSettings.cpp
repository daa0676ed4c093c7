#include <cstdint>

#include "COMMON/RegistryKey.h"
#include "config/SettingsStore.h"
#include "saver/SaverHost.h"

namespace {

// The general options in the order in which they are exchanged. Index 6 is
// never used; 18 comes after 75 and 76.
void ExchangeGeneralOptions(bool save, HKEY key, int group, GeneralOptions& o) {
  const auto integer = [&](int index, std::int32_t& field) { ExchangeInteger(save, key, group, index, field); };
  const auto text = [&](int index, char* field, int capacity) {
    ExchangeText(save, key, group, index, field, capacity);
  };
  integer(0, o.reserved0);
  integer(1, o.showFrameRate);
  integer(2, o.supportPowerDown);
  integer(3, o.reserved3);
  integer(4, o.suppressUpdateNotice);
  ExchangeFloat(save, key, group, 5, o.reserved5);
  integer(7, o.useDisplayMode);
  integer(8, o.modeWidth);
  integer(9, o.modeHeight);
  integer(10, o.modeBitsPerPixel);
  integer(11, o.modeRefreshRate);
  integer(12, o.reserved12);
  integer(13, o.showDateTime);
  integer(14, o.fadeOnOpen);
  integer(15, o.escapeOnly);
  integer(16, o.fadeOnClose);
  text(17, o.musicPath, kMusicPathCapacity);
  text(75, o.latestVersion, kVersionTextCapacity);
  text(76, o.notifiedVersion, kVersionTextCapacity);
  integer(18, o.frameRateIndex);
}

constexpr int kFirstEffectEntry = 100;

}  // namespace

bool SaverHost::PersistSettings(HWND window, bool save, int group) {
  // The effect's options get their defaults whatever the registry holds; the
  // general ones keep the values they have.
  if (!save) SetDefaults(window, 0);
  // A load creates the key too, so the first run leaves an empty key behind.
  const REGSAM access = save ? KEY_WRITE : KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY;
  const RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, SettingsKeyPath().c_str(), access);
  if (!key.IsOpen()) return false;
  ExchangeGeneralOptions(save, key.Get(), group, general);
  PersistOptions(window, save, key.Get(), group, kFirstEffectEntry);
  return true;
}
