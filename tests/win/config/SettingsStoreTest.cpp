// The settings store against the real registry of the Wine prefix: names,
// types and sizes of what a save leaves behind, and what a load accepts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "COMMON/RegistryKey.h"
#include "config/SettingsStore.h"
#include "saver/SaverHost.h"
#include "support/CaseName.h"
#include "support/win/SettingsKeyValues.h"

namespace {

// Checks how options travel between memory and the registry, by looking at raw stored values on
// one side and loaded fields on the other. A test either saves through the store's functions and
// inspects the values left behind, or plants raw values and loads them. TestHost plays the effect
// and records how the store calls it. The settings key is the state the tests share, so both
// fixtures delete it before and after each test, and a test that needs a key or a value has to
// make it itself.
std::vector<StoredValue> ListValues() { return ListSettingsValues(); }

const StoredValue* FindValue(const std::vector<StoredValue>& values, const char* name) {
  return FindStoredValue(values, name);
}

// Plants a value behind the store's back, with any type and size. A failed ASSERT in a helper
// leaves only the helper, so the test would still run on to its own checks.
void WriteRaw(const char* name, DWORD type, const void* data, DWORD size) {
  ASSERT_TRUE(WriteRawSettingsValue(name, type, data, size));
}

// Copies four bytes without looking at the size, so the value must hold at least four. A text or
// an empty value does not belong here.
std::int32_t AsInteger(const StoredValue& value) {
  std::int32_t result = 0;
  std::memcpy(&result, value.data.data(), sizeof result);
  return result;
}

// A host whose effect has one integer and one text option.
class TestHost : public SaverHost {
 public:
  // Serves both directions: save decides whether the two options are written or read. They take
  // two consecutive entries, so a firstEntry of 100 gives the values 000_100 and 000_101.
  int PersistOptions(HWND window, bool save, HKEY key, int group, int firstEntry) override {
    ++persistCalls;
    seenWindow = window;
    seenFirstEntry = firstEntry;
    seenGroup = group;
    ExchangeValue(save, key, group, firstEntry, &effectNumber, nullptr, nullptr, 0);
    ExchangeValue(save, key, group, firstEntry + 1, nullptr, nullptr, effectText, sizeof effectText);
    return 0;
  }
  void SetDefaults(HWND, int) override {
    ++defaultsCalls;
    // Samples the registry at the moment of the call, which lets a test prove that defaults come
    // before the key is created.
    keyExistedAtDefaults = SettingsKeyExists();
    effectNumber = 5;
    std::strcpy(effectText, "default");
  }

  std::int32_t effectNumber = -1;
  char effectText[16] = "unset";
  int persistCalls = 0;
  int defaultsCalls = 0;
  // Starts as true, and seenGroup as -1, so that the expected false and 0 can only come from real
  // calls.
  bool keyExistedAtDefaults = true;
  HWND seenWindow = nullptr;
  int seenFirstEntry = 0;
  int seenGroup = -1;
};

// An arbitrary handle that is only compared, to show that the window reaches the effect unchanged.
const HWND kSomeWindow = reinterpret_cast<HWND>(static_cast<INT_PTR>(0x1234));

class SettingsStore : public ::testing::Test {
 protected:
  // Clears what an earlier run may have left if it ended before its TearDown.
  void SetUp() override { DeleteSettingsKey(); }
  void TearDown() override { DeleteSettingsKey(); }
};

// Compares bytes rather than fields, so a new option is covered without a change here. Bytes
// behind a text's terminator count too.
void ExpectGeneralDefaults(const GeneralOptions& o) {
  const GeneralOptions fresh;
  EXPECT_EQ(std::memcmp(&o, &fresh, sizeof o), 0);
}

TEST_F(SettingsStore, FirstLoadCreatesTheEmptyKeyAndKeepsTheDefaults) {
  TestHost host;
  ASSERT_FALSE(SettingsKeyExists());
  // The second argument chooses the direction: false loads, true saves. The third is the group
  // that PersistOptions receives.
  EXPECT_TRUE(host.PersistSettings(kSomeWindow, false, 0));

  EXPECT_TRUE(SettingsKeyExists());
  EXPECT_TRUE(ListValues().empty());
  ExpectGeneralDefaults(host.general);
  // The effect's defaults are set before the key is opened, then its options are read.
  EXPECT_EQ(host.defaultsCalls, 1);
  EXPECT_FALSE(host.keyExistedAtDefaults);
  EXPECT_EQ(host.persistCalls, 1);
  EXPECT_EQ(host.seenWindow, kSomeWindow);
  EXPECT_EQ(host.seenFirstEntry, 100);
  EXPECT_EQ(host.seenGroup, 0);
  // The key is empty, so reading finds nothing and the effect keeps the 5 from SetDefaults instead
  // of its initial -1.
  EXPECT_EQ(host.effectNumber, 5);
  EXPECT_STREQ(host.effectText, "default");
}

// Pins the stored format: names are the group and the entry, three digits each, and the list must
// match exactly. An option that is added, dropped or renumbered fails here, and so would a value
// for the unused entry 6.
TEST_F(SettingsStore, SaveWritesExactlyTheGeneralValuesThenTheEffects) {
  TestHost host;
  std::strcpy(host.general.musicPath, "C:\\Music\\rain.m3u");
  std::strcpy(host.general.latestVersion, "3.1");
  host.effectNumber = 77;
  std::strcpy(host.effectText, "abc");
  EXPECT_TRUE(host.PersistSettings(nullptr, true, 0));
  EXPECT_EQ(host.defaultsCalls, 0);  // a save keeps the effect's options

  const std::vector<StoredValue> values = ListValues();
  std::vector<std::string> names;
  for (const StoredValue& value : values) names.push_back(value.name);
  // Enumeration order is not part of the format. The zero-padded numbers make text order equal to
  // numeric order.
  std::sort(names.begin(), names.end());
  const std::vector<std::string> expected = {"000_000", "000_001", "000_002", "000_003", "000_004", "000_005",
                                             "000_007", "000_008", "000_009", "000_010", "000_011", "000_012",
                                             "000_013", "000_014", "000_015", "000_016", "000_017", "000_018",
                                             "000_075", "000_076", "000_100", "000_101"};
  EXPECT_EQ(names, expected);

  for (const StoredValue& value : values) {
    SCOPED_TRACE(value.name);
    if (value.name == "000_005") {
      EXPECT_EQ(value.type, static_cast<DWORD>(REG_BINARY));
      // Must stop the test on a wrong size, because the copy below reads four bytes. The 1.0
      // expected afterwards is the default, as this test leaves that option alone.
      ASSERT_EQ(value.data.size(), 4u);
      float stored = 0;
      std::memcpy(&stored, value.data.data(), sizeof stored);
      EXPECT_EQ(stored, 1.0f);
    } else if (value.name == "000_017" || value.name == "000_075" || value.name == "000_076" ||
               value.name == "000_101") {
      EXPECT_EQ(value.type, static_cast<DWORD>(REG_SZ));
    } else {
      EXPECT_EQ(value.type, static_cast<DWORD>(REG_DWORD));
      EXPECT_EQ(value.data.size(), 4u);
    }
  }
  // Texts are stored with their terminator and nothing more.
  const StoredValue* music = FindValue(values, "000_017");
  ASSERT_NE(music, nullptr);
  // The path has 17 characters, so 18 bytes are stored and not the 260 of the whole field.
  EXPECT_EQ(music->data.size(), std::strlen("C:\\Music\\rain.m3u") + 1);
  EXPECT_STREQ(reinterpret_cast<const char*>(music->data.data()), "C:\\Music\\rain.m3u");
  // The notified version was left empty, and an empty text is still written, as its terminator
  // alone.
  const StoredValue* notified = FindValue(values, "000_076");
  ASSERT_NE(notified, nullptr);
  EXPECT_EQ(notified->data.size(), 1u);
  // Entries 2 and 18 show defaults that this test did not touch, while entry 100 shows the
  // effect's own 77.
  EXPECT_EQ(AsInteger(*FindValue(values, "000_002")), 1);
  EXPECT_EQ(AsInteger(*FindValue(values, "000_018")), 2);
  EXPECT_EQ(AsInteger(*FindValue(values, "000_100")), 77);
}

// Uses values unlike the defaults, such as frame rate index 5 against 2, so that a load that read
// nothing would be noticed.
TEST_F(SettingsStore, SavedOptionsLoadBackWhole) {
  TestHost writer;
  GeneralOptions& w = writer.general;
  w.showFrameRate = 1;
  w.supportPowerDown = 0;
  w.suppressUpdateNotice = 1;
  w.useDisplayMode = 1;
  w.modeWidth = 800;
  w.modeHeight = 600;
  w.modeBitsPerPixel = 16;
  w.modeRefreshRate = 75;
  w.showDateTime = 1;
  w.fadeOnOpen = 1;
  w.escapeOnly = 1;
  w.fadeOnClose = 1;
  w.frameRateIndex = 5;
  w.reserved5 = -0.25f;
  // The longest path that fits: 259 characters and the terminator.
  std::memset(w.musicPath, 'm', kMusicPathCapacity - 1);
  w.musicPath[kMusicPathCapacity - 1] = '\0';
  // Fills all but the last byte and relies on that byte still being zero from the empty default,
  // which makes the longest version text that fits.
  std::memset(w.latestVersion, '9', kVersionTextCapacity - 1);
  std::strcpy(w.notifiedVersion, "3.0");
  writer.effectNumber = -8;
  std::strcpy(writer.effectText, "from disk");
  ASSERT_TRUE(writer.PersistSettings(nullptr, true, 0));
  const StoredValue* music = FindValue(ListValues(), "000_017");
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->data.size(), 260u);

  TestHost reader;
  ASSERT_TRUE(reader.PersistSettings(nullptr, false, 0));
  // The whole structure has to match, including the bytes behind each terminator, so a load may
  // not leave stray bytes in a text field.
  EXPECT_EQ(std::memcmp(&reader.general, &writer.general, sizeof(GeneralOptions)), 0);
  // The load first sets the effect's default of 5, so -8 shows that the stored value is applied
  // after it.
  EXPECT_EQ(reader.effectNumber, -8);
  EXPECT_STREQ(reader.effectText, "from disk");
}

// One unusable value must not spoil the rest: the load still reports success, and each option
// concerned stays at its default.
TEST_F(SettingsStore, DamagedValuesKeepTheirOptionsAndTheRestLoads) {
  // The 3 differs from the default index 2 on purpose. A load that cut the eight bytes down to the
  // low four would yield 3 and fail the check below.
  const std::int64_t eightBytes = 3;
  WriteRaw("000_018", REG_QWORD, &eightBytes, sizeof eightBytes);   // integer too long
  WriteRaw("000_005", REG_BINARY, &eightBytes, sizeof eightBytes);  // float too long
  const std::string longText(299, 'x');                             // 300 bytes with the terminator
  WriteRaw("000_017", REG_SZ, longText.c_str(), static_cast<DWORD>(longText.size() + 1));
  const std::string longVersion(32, '1');  // 33 bytes, one more than fits
  WriteRaw("000_075", REG_SZ, longVersion.c_str(), static_cast<DWORD>(longVersion.size() + 1));
  const unsigned char unterminated[32] = {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '1',
                                          '2', '3', '4', '5', '6', '1', '2', '3', '4', '5', '6',
                                          '7', '8', '9', '0', '1', '2', '3', '4', '5', '6'};
  WriteRaw("000_076", REG_BINARY, unterminated, sizeof unterminated);  // fills the capacity without a terminator
  // An intact value among the damaged ones, which proves that the load goes on to the other
  // entries.
  const std::int32_t on = 1;
  WriteRaw("000_015", REG_DWORD, &on, sizeof on);

  TestHost host;
  EXPECT_TRUE(host.PersistSettings(nullptr, false, 0));
  EXPECT_EQ(host.general.frameRateIndex, 2);
  EXPECT_EQ(host.general.reserved5, 1.0f);
  EXPECT_STREQ(host.general.musicPath, "");
  EXPECT_STREQ(host.general.latestVersion, "");
  EXPECT_STREQ(host.general.notifiedVersion, "");
  EXPECT_EQ(host.general.escapeOnly, 1);
}

// A load goes by the size of the data and not by its registry type. Four bytes are taken as they
// are, fewer are completed and more are refused, as the previous test shows.
TEST_F(SettingsStore, ReadsTakeAnyTypeOfTheRightSize) {
  const float half = 0.5f;
  // The bits of 0.5 are 0x3F000000. Converting the DWORD as a number would give about 1.06
  // billion, so the expected 0.5 proves a plain copy of bits.
  WriteRaw("000_005", REG_DWORD, &half, sizeof half);  // the float's bits as a DWORD
  const std::int32_t width = 1280;
  WriteRaw("000_008", REG_BINARY, &width, sizeof width);  // an integer as four binary bytes
  const unsigned short shortHeight = 0x0400;
  WriteRaw("000_009", REG_BINARY, &shortHeight, sizeof shortHeight);  // fewer bytes are zero-extended
  WriteRaw("000_075", REG_BINARY, "3.5", 3);                          // a text without terminator is terminated

  TestHost host;
  // Sets all bits beforehand. If only the two stored bytes were copied, the upper half would
  // remain and give 0xFFFF0400, or -64512, instead of 1024.
  host.general.modeHeight = -1;
  // Fills the field with letters, so a missing terminator would show as 3.5 followed by a run of
  // z.
  std::memset(host.general.latestVersion, 'z', sizeof host.general.latestVersion - 1);
  EXPECT_TRUE(host.PersistSettings(nullptr, false, 0));
  EXPECT_EQ(host.general.reserved5, 0.5f);
  EXPECT_EQ(host.general.modeWidth, 1280);
  EXPECT_EQ(host.general.modeHeight, 0x0400);
  EXPECT_STREQ(host.general.latestVersion, "3.5");
}

// Entries 0, 3, 5 and 12 must survive a load and a save with the values found in the registry, not
// be reset to defaults.
TEST_F(SettingsStore, ReservedValuesAreWrittenBackUnchanged) {
  const std::int32_t zero = 7, three = -3, twelve = 12345;
  const float five = 2.75f;
  WriteRaw("000_000", REG_DWORD, &zero, sizeof zero);
  WriteRaw("000_003", REG_DWORD, &three, sizeof three);
  WriteRaw("000_005", REG_BINARY, &five, sizeof five);
  WriteRaw("000_012", REG_DWORD, &twelve, sizeof twelve);

  TestHost host;
  // The load has to come first, with the same host, because a save writes what the host holds in
  // memory.
  ASSERT_TRUE(host.PersistSettings(nullptr, false, 0));
  ASSERT_TRUE(host.PersistSettings(nullptr, true, 0));

  const std::vector<StoredValue> values = ListValues();
  const StoredValue* v0 = FindValue(values, "000_000");
  const StoredValue* v3 = FindValue(values, "000_003");
  const StoredValue* v5 = FindValue(values, "000_005");
  const StoredValue* v12 = FindValue(values, "000_012");
  ASSERT_TRUE(v0 && v3 && v5 && v12);
  EXPECT_EQ(AsInteger(*v0), 7);
  EXPECT_EQ(AsInteger(*v3), -3);
  EXPECT_EQ(AsInteger(*v12), 12345);
  ASSERT_EQ(v5->data.size(), 4u);
  EXPECT_EQ(std::memcmp(v5->data.data(), &five, sizeof five), 0);
}

// With all three data pointers null, both directions report success, and the save leaves no value
// behind.
TEST_F(SettingsStore, ExchangeWithoutDataDoesNothing) {
  const RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, SettingsKeyPath().c_str(), KEY_ALL_ACCESS);
  ASSERT_TRUE(key.IsOpen());
  EXPECT_TRUE(ExchangeValue(true, key.Get(), 0, 1, nullptr, nullptr, nullptr, 0));
  EXPECT_TRUE(ExchangeValue(false, key.Get(), 0, 1, nullptr, nullptr, nullptr, 0));
  EXPECT_TRUE(ListValues().empty());
}

// The order of precedence is integer, float, text. The stored type tells which argument was used:
// a DWORD for the integer at entry 40, binary for the float at entry 41.
TEST_F(SettingsStore, ExchangeUsesTheFirstDataArgumentGiven) {
  const RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, SettingsKeyPath().c_str(), KEY_ALL_ACCESS);
  ASSERT_TRUE(key.IsOpen());
  std::int32_t number = 9;
  float real = 4.0f;
  char text[8] = "t";
  EXPECT_TRUE(ExchangeValue(true, key.Get(), 0, 40, &number, &real, text, sizeof text));
  EXPECT_TRUE(ExchangeValue(true, key.Get(), 0, 41, nullptr, &real, text, sizeof text));
  const std::vector<StoredValue> values = ListValues();
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(FindValue(values, "000_040")->type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(FindValue(values, "000_041")->type, static_cast<DWORD>(REG_BINARY));
}

// Unlike ExchangeValue, which works on an open key, this call takes a root and a path. The steps
// build on each other: no key, then an empty key, then stored values.
TEST_F(SettingsStore, SingleValueAccessOpensAndClosesTheKey) {
  const std::string path = SettingsKeyPath();
  std::int32_t flag = 0;
  // A load never creates the key: the value reads as absent.
  EXPECT_FALSE(AccessStoredValue(false, HKEY_CURRENT_USER, path.c_str(), 0, 78, &flag, nullptr, nullptr, 0));
  // Without data the result tells only whether the key could be opened, so it is false here and
  // true further down, once the key exists.
  EXPECT_FALSE(AccessStoredValue(false, HKEY_CURRENT_USER, path.c_str(), 0, 78, nullptr, nullptr, nullptr, 0));
  EXPECT_FALSE(SettingsKeyExists());

  // The key exists but not the value.
  ASSERT_TRUE(AccessStoredValue(true, HKEY_CURRENT_USER, path.c_str(), 0, 78, nullptr, nullptr, nullptr, 0));
  EXPECT_TRUE(SettingsKeyExists());
  EXPECT_TRUE(AccessStoredValue(false, HKEY_CURRENT_USER, path.c_str(), 0, 78, nullptr, nullptr, nullptr, 0));
  // The key opens now, but the value is missing. The result is false and the caller's variable
  // keeps its content.
  EXPECT_FALSE(AccessStoredValue(false, HKEY_CURRENT_USER, path.c_str(), 0, 78, &flag, nullptr, nullptr, 0));
  EXPECT_EQ(flag, 0);

  flag = 1;
  EXPECT_TRUE(AccessStoredValue(true, HKEY_CURRENT_USER, path.c_str(), 0, 78, &flag, nullptr, nullptr, 0));
  char version[kVersionTextCapacity] = "3.2";
  EXPECT_TRUE(
      AccessStoredValue(true, HKEY_CURRENT_USER, path.c_str(), 0, 75, nullptr, nullptr, version, sizeof version));
  // Starts at 0, so the 1 must come from the registry.
  std::int32_t readBack = 0;
  EXPECT_TRUE(AccessStoredValue(false, HKEY_CURRENT_USER, path.c_str(), 0, 78, &readBack, nullptr, nullptr, 0));
  EXPECT_EQ(readBack, 1);
  char readVersion[kVersionTextCapacity] = {};
  EXPECT_TRUE(AccessStoredValue(false, HKEY_CURRENT_USER, path.c_str(), 0, 75, nullptr, nullptr, readVersion,
                                sizeof readVersion));
  EXPECT_STREQ(readVersion, "3.2");
}

// Texts kept as Unicode: what a load makes of each stored value, in a field
// of 8 bytes (7 of UTF-8 and the terminator).
struct WideLoadCase {
  const char* name;
  bool present;  // false: no value at all
  DWORD type;
  // Raw bytes rather than a string, so that cases can have an odd size, no terminator or a zero in
  // the middle.
  std::vector<unsigned char> data;
  const char* loaded;  // UTF-8
  // The result expected from ExchangeWideText. It tells a stored empty text, which is true, from a
  // refused value, which also leaves the field empty.
  bool exchanged;
};

// Splits each unit into two bytes, low byte first, as Windows stores UTF-16: 0x2C80 becomes 80 2C.
std::vector<unsigned char> Units(std::initializer_list<wchar_t> units) {
  std::vector<unsigned char> bytes;
  for (wchar_t unit : units) {
    bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
    bytes.push_back(static_cast<unsigned char>(unit >> 8));
  }
  return bytes;
}

// The limit counts UTF-8 bytes and not units. Three Cyrillic letters of two bytes and an a make 7
// and fit with the terminator; four such letters make 8 and are refused, although they are only
// four units. A surrogate pair becomes one character of four bytes, while half a pair is refused.
// Only a missing value leaves the old content in place.
const WideLoadCase kWideLoads[] = {
    {"missing", false, REG_SZ, {}, "before", false},
    {"letters of no code page", true, REG_SZ, Units({0x2C80, L'b', 0x05D0, 0}),
     "\xE2\xB2\x80"
     "b\xD7\x90",
     true},
    {"empty", true, REG_SZ, Units({0}), "", true},
    {"without its terminator", true, REG_SZ, Units({L'a', L'b'}), "ab", true},
    {"pair of surrogates", true, REG_SZ, Units({0xD83D, 0xDE00, 0}), "\xF0\x9F\x98\x80", true},
    {"7 bytes of UTF-8 fill the field", true, REG_SZ, Units({0x0416, 0x0416, 0x0416, L'a', 0}),
     "\xD0\x96\xD0\x96\xD0\x96"
     "a",
     true},
    {"8 bytes of UTF-8 do not fit", true, REG_SZ, Units({0x0416, 0x0416, 0x0416, 0x0416, 0}), "", false},
    {"too many units", true, REG_SZ, Units({L'a', L'b', L'c', L'd', L'e', L'f', L'g', L'h', 0}), "", false},
    {"lone high surrogate", true, REG_SZ, Units({L'a', 0xD83D, L'b', 0}), "", false},
    {"lone low surrogate", true, REG_SZ, Units({0xDE00, 0}), "", false},
    {"NUL inside", true, REG_SZ, Units({L'a', 0, L'b', 0}), "", false},
    {"odd size", true, REG_SZ, {'a', 0, 'b'}, "", false},
    {"expandable text", true, REG_EXPAND_SZ, Units({L'a', 0}), "", false},
    {"binary", true, REG_BINARY, Units({L'a', 0}), "", false},
    {"number", true, REG_DWORD, {1, 0, 0, 0}, "", false},
};
DRZ_PRINT_CASE_BY_NAME(WideLoadCase)

class WideTextLoad : public ::testing::TestWithParam<WideLoadCase> {
 protected:
  void SetUp() override { DeleteSettingsKey(); }
  void TearDown() override { DeleteSettingsKey(); }
};

TEST_P(WideTextLoad, TakesOnlyUnicodeTextThatFitsTheFieldAndEmptiesItForAnythingElse) {
  const WideLoadCase& c = GetParam();
  if (c.present) {
    ASSERT_TRUE(WriteWideSettingsValue("000_130", c.type, c.data.data(), static_cast<DWORD>(c.data.size())));
  }
  // Creates rather than opens, because in the missing case nothing has made the key since SetUp
  // deleted it.
  const RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, SettingsKeyPath().c_str(), KEY_READ);
  ASSERT_TRUE(key.IsOpen());
  // The old content shows whether a refused value really empties the field or just leaves it
  // alone.
  char field[8] = "before";
  EXPECT_EQ(ExchangeWideText(false, key.Get(), 0, 130, field, sizeof field), c.exchanged);
  EXPECT_STREQ(field, c.loaded);
}

INSTANTIATE_TEST_SUITE_P(StoredValues, WideTextLoad, ::testing::ValuesIn(kWideLoads), CaseName<WideLoadCase>);

TEST_F(SettingsStore, WideTextSavesAsUnicodeAndFieldsThatAreNoUtf8AsEmpty) {
  const RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, SettingsKeyPath().c_str(), KEY_WRITE | KEY_READ);
  ASSERT_TRUE(key.IsOpen());
  // Eight bytes of UTF-8 for three characters. The last lies beyond 16 bits and is stored as two
  // units, so five units with the terminator are expected below.
  char letters[16] =
      "\xE2\xB2\x80"
      "b\xF0\x9F\x98\x80";
  EXPECT_TRUE(ExchangeWideText(true, key.Get(), 0, 130, letters, sizeof letters));
  char broken[16] = "a\xC3(";  // a lead byte without its continuation
  // The save reports failure but still writes a value, an empty text, as the last check confirms
  // with a single zero unit.
  EXPECT_FALSE(ExchangeWideText(true, key.Get(), 0, 131, broken, sizeof broken));

  StoredValue stored;
  ASSERT_TRUE(ReadWideSettingsValue("000_130", stored));
  EXPECT_EQ(stored.type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(stored.data, Units({0x2C80, L'b', 0xD83D, 0xDE00, 0}));
  ASSERT_TRUE(ReadWideSettingsValue("000_131", stored));
  EXPECT_EQ(stored.type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(stored.data, Units({0}));
}

}  // namespace
