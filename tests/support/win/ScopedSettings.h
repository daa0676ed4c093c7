#pragma once
// General options of the settings key set for the time of one test and put
// back afterwards, for tests that run the real program.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "COMMON/RegistryKey.h"
#include "config/GeneralOptionTable.h"
#include "config/SettingsStore.h"
#include "config/ValueName.h"
#include "support/OptionRowNamed.h"
#include "support/win/SavedRegistryValue.h"

// General options (integers and texts), named by their fields, in the
// settings key for the time of one test; whatever was stored before is put
// back afterwards. The entries come from the program's option table. Values
// not named stay as stored, so every test names the options it relies on.
class ScopedSettings {
 public:
  explicit ScopedSettings(std::initializer_list<std::pair<const char*, std::int32_t>> values,
                          std::initializer_list<std::pair<const char*, std::string>> texts = {}) {
    const RegistryKey key = Key();
    for (const auto& [field, value] : values) {
      const int index = EntryOf(field);
      if (index < 0) continue;
      Save(index);
      std::int32_t stored = value;
      EXPECT_TRUE(ExchangeValue(true, key.Get(), 0, index, &stored, nullptr, nullptr, 0));
    }
    for (const auto& [field, value] : texts) {
      const int index = EntryOf(field);
      if (index < 0) continue;
      Save(index);
      std::string stored = value;
      EXPECT_TRUE(ExchangeValue(true, key.Get(), 0, index, nullptr, nullptr, stored.data(),
                                static_cast<int>(stored.size() + 1)));
    }
  }
  ScopedSettings(const ScopedSettings&) = delete;
  ScopedSettings& operator=(const ScopedSettings&) = delete;

 private:
  static int EntryOf(const char* field) {
    const OptionRow* option = OptionRowNamed(GeneralOptionTable(), field);
    if (option == nullptr) ADD_FAILURE() << "no general option " << field;
    return option != nullptr ? option->entry : -1;
  }

  void Save(int index) {
    saved_.push_back(
        std::make_unique<SavedRegistryValue>(HKEY_CURRENT_USER, SettingsKeyPath(), SettingsValueName(0, index)));
  }

  static RegistryKey Key() {
    return RegistryKey::Create(HKEY_CURRENT_USER, SettingsKeyPath().c_str(), KEY_READ | KEY_WRITE);
  }
  std::vector<std::unique_ptr<SavedRegistryValue>> saved_;
};
