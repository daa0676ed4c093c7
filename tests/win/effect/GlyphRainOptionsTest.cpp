// The effect's options in the real (Wine) registry, through the host's load
// and save of the whole option set.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <limits>
#include <set>
#include <string>

#include "config/GeneralOptionTable.h"
#include "config/SettingsStore.h"
#include "effect/EffectOptionTable.h"
#include "effect/GlyphRainSaver.h"
#include "support/OptionRowNamed.h"

namespace {

// Checks that the effect's options survive the registry and that unusable stored values are
// replaced on load. Tests set fields on a GlyphRainSaver or plant single values with the Store
// helpers, run PersistSettings, and then look at the fields or at the stored types. Loads go into
// a new saver, so that nothing is carried over in memory. The settings key is shared by the tests
// and removed around each one.
class EffectOptionsRegistry : public ::testing::Test {
 protected:
  // The result is ignored, since the key is usually absent at this point. RegDeleteKeyA removes a
  // key only when it has no subkeys.
  void SetUp() override { RegDeleteKeyA(HKEY_CURRENT_USER, SettingsKeyPath().c_str()); }
  void TearDown() override { RegDeleteKeyA(HKEY_CURRENT_USER, SettingsKeyPath().c_str()); }

  // Answers REG_NONE when the key or the value is missing, so a test can also ask whether an entry
  // is unused.
  static DWORD StoredType(int index) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, SettingsKeyPath().c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
      return REG_NONE;
    char name[16];
    // Builds the name for group 0, with the entry padded to three digits: 112 gives 000_112.
    std::snprintf(name, sizeof name, "000_%03d", index);
    DWORD type = REG_NONE;
    // No data buffer is passed, as the type alone is wanted. The result is kept so that the key
    // can be closed before it is judged.
    const LONG result = RegQueryValueExA(key, name, nullptr, &type, nullptr, nullptr);
    RegCloseKey(key);
    return result == ERROR_SUCCESS ? type : REG_NONE;
  }

  static void StoreInteger(int index, std::int32_t value) {
    ASSERT_TRUE(
        AccessStoredValue(true, HKEY_CURRENT_USER, SettingsKeyPath().c_str(), 0, index, &value, nullptr, nullptr, 0));
  }
  static void StoreFloat(int index, float value) {
    ASSERT_TRUE(
        AccessStoredValue(true, HKEY_CURRENT_USER, SettingsKeyPath().c_str(), 0, index, nullptr, &value, nullptr, 0));
  }
};

TEST_F(EffectOptionsRegistry, FirstRunLoadsTheDefaults) {
  GlyphRainSaver saver;
  // A value that is not the default, so the 10000 expected below proves that a load without stored
  // values resets the options.
  saver.options.density = 3;
  ASSERT_TRUE(saver.PersistSettings(nullptr, false, 0));
  EffectOptions defaults;
  SetEffectDefaults(defaults);
  EXPECT_EQ(saver.options.density, 10000);
  EXPECT_EQ(saver.options.glyph3DMode, Glyph3DEnabled);
  EXPECT_FLOAT_EQ(saver.options.zoomSpeed, 10.0f);
  EXPECT_STREQ(saver.options.messageLine1, defaults.messageLine1);
}

TEST_F(EffectOptionsRegistry, SavedOptionsLoadBackWithTheirStoredTypes) {
  GlyphRainSaver saver;
  EffectOptions& o = saver.options;
  o.glyph3DMode = Glyph3DMirrory;
  o.sparks = 0;
  // Windows colour order, with blue in the third byte: this is blue 255, with red and green 0. The
  // colour check at the end depends on it.
  o.baseColor = 0x00FF0000;
  o.density = 1234;
  o.hallucinogenic = 1;
  o.characterSet = 8;
  o.fallSpeed = 2.5f;
  o.zoomSpeed = -100.0f;
  std::strcpy(o.messageLine1, "first line");
  std::strcpy(o.messageLine2, "");
  o.customSource = CustomFromPicture;
  std::strcpy(o.customCharacters,
              "\xE2\xB2\x80\xE2\xB2\x82\xE2\xB2\x84"
              "0123");  // Coptic letters and digits
  std::strcpy(o.customFontFace, "DejaVu Sans");
  o.customFontWeight = 700;
  o.customFontItalic = 1;
  std::strcpy(o.customPicture, "C:\\Glyphen\\Bl\xC3\xA4tter.png");
  ASSERT_TRUE(saver.PersistSettings(nullptr, true, 0));

  // Pins the entry numbers and types that stored settings depend on: integers as DWORD, floats as
  // binary, texts as strings. Moving an option to another entry would make existing settings load
  // into the wrong field.
  for (int index = 100; index <= 111; ++index) EXPECT_EQ(StoredType(index), static_cast<DWORD>(REG_DWORD)) << index;
  EXPECT_EQ(StoredType(112), static_cast<DWORD>(REG_BINARY));
  EXPECT_EQ(StoredType(113), static_cast<DWORD>(REG_BINARY));
  EXPECT_EQ(StoredType(114), static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(StoredType(115), static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(StoredType(116), static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(StoredType(117), static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(StoredType(118), static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(StoredType(119), static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(StoredType(120), static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(StoredType(121), static_cast<DWORD>(REG_SZ));
  // Nothing may be stored behind the last option, so an option appended to the effect has to be
  // added to this test.
  EXPECT_EQ(StoredType(122), static_cast<DWORD>(REG_NONE));

  GlyphRainSaver loaded;
  ASSERT_TRUE(loaded.PersistSettings(nullptr, false, 0));
  const EffectOptions& l = loaded.options;
  EXPECT_EQ(l.glyph3DMode, Glyph3DMirrory);
  EXPECT_EQ(l.sparks, 0);
  EXPECT_EQ(l.baseColor, 0x00FF0000u);
  EXPECT_EQ(l.density, 1234);
  EXPECT_EQ(l.hallucinogenic, 1);
  EXPECT_EQ(l.characterSet, 8);
  EXPECT_FLOAT_EQ(l.fallSpeed, 2.5f);
  EXPECT_FLOAT_EQ(l.zoomSpeed, -100.0f);
  EXPECT_STREQ(l.messageLine1, "first line");
  EXPECT_STREQ(l.messageLine2, "");
  EXPECT_EQ(l.customSource, CustomFromPicture);
  EXPECT_STREQ(l.customCharacters, o.customCharacters);
  EXPECT_STREQ(l.customFontFace, "DejaVu Sans");
  EXPECT_EQ(l.customFontWeight, 700);
  EXPECT_EQ(l.customFontItalic, 1);
  EXPECT_STREQ(l.customPicture, o.customPicture);
  // The float copies follow the load: pure blue.
  EXPECT_FLOAT_EQ(loaded.colors.base.x, 0.0f);
  // The blue byte of 255 becomes 1.0 in the z component, while x, the red one, stays 0.
  EXPECT_FLOAT_EQ(loaded.colors.base.z, 1.0f);
}

// Zero is replaced only where it has no use: the fall speed is raised to 0.1, but a density of 0
// is kept.
TEST_F(EffectOptionsRegistry, StoredFallSpeedZeroRunsAtOneTenth) {
  StoreFloat(112, 0.0f);
  StoreInteger(107, 0);
  GlyphRainSaver saver;
  ASSERT_TRUE(saver.PersistSettings(nullptr, false, 0));
  EXPECT_FLOAT_EQ(saver.options.fallSpeed, 0.1f);
  EXPECT_EQ(saver.options.density, 0);
}

// A stored float that is not finite, or that the Settings dialog could not
// have set, loads as its default. Every float option of both tables has its
// cases here.
struct StoredFloatCase {
  const char* field;
  float stored;
  float loaded;
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The cases mark the accepted ranges: 0 to 10 for the fall speed, -100 to 100 for the zoom speed.
// A value outside is not clamped to the nearest limit but replaced by the default, so a fall speed
// of 10.5 loads as 1.0 and not as 10.
constexpr StoredFloatCase kStoredFloats[] = {
    {"fallSpeed", kNaN, 1.0f},
    {"fallSpeed", kInfinity, 1.0f},
    {"fallSpeed", -kInfinity, 1.0f},
    {"fallSpeed", 1e30f, 1.0f},
    {"fallSpeed", -1e30f, 1.0f},
    {"fallSpeed", 10.5f, 1.0f},
    {"fallSpeed", -0.5f, 1.0f},
    {"fallSpeed", 10.0f, 10.0f},
    {"fallSpeed", 0.0f, 0.1f},  // the slider's lowest position runs at the slowest speed
    {"fallSpeed", 2.5f, 2.5f},
    {"zoomSpeed", kNaN, 10.0f},
    {"zoomSpeed", kInfinity, 10.0f},
    {"zoomSpeed", -kInfinity, 10.0f},
    {"zoomSpeed", 1e30f, 10.0f},
    {"zoomSpeed", -1e30f, 10.0f},
    {"zoomSpeed", 100.5f, 10.0f},
    {"zoomSpeed", -101.0f, 10.0f},
    {"zoomSpeed", 100.0f, 100.0f},
    {"zoomSpeed", -100.0f, -100.0f},
    // Nothing edits the reserved value: any finite one is kept and written back.
    {"reserved5", kNaN, 1.0f},
    {"reserved5", kInfinity, 1.0f},
    {"reserved5", -kInfinity, 1.0f},
    {"reserved5", -1e30f, -1e30f},
    {"reserved5", 0.0f, 0.0f},
};

// Looks in the general table first. Rows of the effect table count from the effect's first entry,
// which is added to get the stored number. An unknown name gives -1.
int EntryOf(const char* field) {
  if (const OptionRow* general = OptionRowNamed(GeneralOptionTable(), field)) return general->entry;
  const OptionRow* effect = OptionRowNamed(EffectOptionTable(), field);
  return effect != nullptr ? kFirstEffectEntry + effect->entry : -1;
}

// Searches the tables in the same order as EntryOf, so that the value stored and the field read
// belong to the same option. The name must be in one of the tables, because the second lookup is
// used unchecked.
float LoadedFloat(GlyphRainSaver& saver, const char* field) {
  if (const OptionRow* general = OptionRowNamed(GeneralOptionTable(), field))
    return *FloatField(*general, &saver.general);
  return *FloatField(*OptionRowNamed(EffectOptionTable(), field), &saver.options);
}

TEST_F(EffectOptionsRegistry, StoredFloatsOutsideTheDialogsRangeLoadAsTheirDefaults) {
  std::set<std::string> covered;
  for (const StoredFloatCase& c : kStoredFloats) {
    covered.insert(c.field);
    StoreFloat(EntryOf(c.field), c.stored);
    GlyphRainSaver saver;
    ASSERT_TRUE(saver.PersistSettings(nullptr, false, 0));
    // Exact comparison works because each expected value is finite, even where the stored one is
    // not a number.
    EXPECT_EQ(LoadedFloat(saver, c.field), c.loaded) << c.field << " stored as " << c.stored;
    // SetUp runs once for the whole test, so the loop clears the key itself and each case loads
    // with just its own value stored.
    RegDeleteKeyA(HKEY_CURRENT_USER, SettingsKeyPath().c_str());
  }
  // Goes through both tables to make sure that each float option has at least one case above. A
  // new float option without one fails here by name.
  for (const OptionTable table : {GeneralOptionTable(), EffectOptionTable()}) {
    for (const OptionRow& option : table) {
      if (option.kind == OptionKind::Float) {
        EXPECT_EQ(covered.count(option.field), 1u) << option.field;
      }
    }
  }
}

TEST_F(EffectOptionsRegistry, ResetToDefaultsThenSaveStoresTheDefaults) {
  GlyphRainSaver saver;
  saver.options.density = 7;
  std::strcpy(saver.options.messageLine2, "changed");
  // A save does not reset anything by itself, so the defaults have to be set before it.
  saver.SetDefaults(nullptr, 0);
  ASSERT_TRUE(saver.PersistSettings(nullptr, true, 0));

  // Reads the stored values directly instead of loading a saver, since a load sets the defaults
  // itself and would hide a save that wrote nothing.
  char text[kMessageCapacity] = {};
  ASSERT_TRUE(AccessStoredValue(false, HKEY_CURRENT_USER, SettingsKeyPath().c_str(), 0, 115, nullptr, nullptr, text,
                                kMessageCapacity));
  EffectOptions defaults;
  SetEffectDefaults(defaults);
  EXPECT_STREQ(text, defaults.messageLine2);
  std::int32_t density = 0;
  ASSERT_TRUE(
      AccessStoredValue(false, HKEY_CURRENT_USER, SettingsKeyPath().c_str(), 0, 107, &density, nullptr, nullptr, 0));
  EXPECT_EQ(density, 10000);
}

}  // namespace
