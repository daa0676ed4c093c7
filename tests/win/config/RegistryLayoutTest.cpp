// The whole registry layout of the program, pinned: every entry of the
// settings key with the field it belongs to and its stored type, written out
// here by hand so that the option tables are checked against it and not
// against themselves. Each entry gets a value no other entry has, so an entry
// read into the wrong field, or two entries of one type swapped, shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "effect/GlyphRainSaver.h"
#include "support/win/SettingsKeyValues.h"

namespace {

struct PinnedEntry {
  int index;
  DWORD type;  // REG_DWORD for integers, REG_BINARY for floats, REG_SZ for texts
  void* (*field)(GlyphRainSaver&);
  bool wide = false;  // a text stored as UTF-16, UTF-8 in its field
};

#define GENERAL(index, type, name)                                          \
  {                                                                         \
    index, type, [](GlyphRainSaver& s) -> void* { return &s.general.name; } \
  }
#define EFFECT(index, type, name)                                           \
  {                                                                         \
    index, type, [](GlyphRainSaver& s) -> void* { return &s.options.name; } \
  }
#define EFFECT_WIDE(index, name)                                                    \
  {                                                                                 \
    index, REG_SZ, [](GlyphRainSaver& s) -> void* { return &s.options.name; }, true \
  }

const PinnedEntry kLayout[] = {
    GENERAL(0, REG_DWORD, reserved0),
    GENERAL(1, REG_DWORD, showFrameRate),
    GENERAL(2, REG_DWORD, supportPowerDown),
    GENERAL(3, REG_DWORD, reserved3),
    GENERAL(4, REG_DWORD, suppressUpdateNotice),
    GENERAL(5, REG_BINARY, reserved5),
    GENERAL(7, REG_DWORD, useDisplayMode),
    GENERAL(8, REG_DWORD, modeWidth),
    GENERAL(9, REG_DWORD, modeHeight),
    GENERAL(10, REG_DWORD, modeBitsPerPixel),
    GENERAL(11, REG_DWORD, modeRefreshRate),
    GENERAL(12, REG_DWORD, reserved12),
    GENERAL(13, REG_DWORD, showDateTime),
    GENERAL(14, REG_DWORD, fadeOnOpen),
    GENERAL(15, REG_DWORD, escapeOnly),
    GENERAL(16, REG_DWORD, fadeOnClose),
    GENERAL(17, REG_SZ, musicPath),
    GENERAL(18, REG_DWORD, frameRateIndex),
    GENERAL(75, REG_SZ, latestVersion),
    GENERAL(76, REG_SZ, notifiedVersion),
    EFFECT(100, REG_DWORD, glyph3DMode),
    EFFECT(101, REG_DWORD, sparks),
    EFFECT(102, REG_DWORD, backgroundNoise),
    EFFECT(103, REG_DWORD, baseColor),
    EFFECT(104, REG_DWORD, highlightColor),
    EFFECT(105, REG_DWORD, backgroundColor),
    EFFECT(106, REG_DWORD, noiseColor),
    EFFECT(107, REG_DWORD, density),
    EFFECT(108, REG_DWORD, backgroundLines),
    EFFECT(109, REG_DWORD, hallucinogenic),
    EFFECT(110, REG_DWORD, glyphRotation),
    EFFECT(111, REG_DWORD, characterSet),
    EFFECT(112, REG_BINARY, fallSpeed),
    EFFECT(113, REG_BINARY, zoomSpeed),
    EFFECT(114, REG_SZ, messageLine1),
    EFFECT(115, REG_SZ, messageLine2),
    EFFECT(116, REG_DWORD, customSource),
    EFFECT_WIDE(117, customCharacters),
    EFFECT_WIDE(118, customFontFace),
    EFFECT(119, REG_DWORD, customFontWeight),
    EFFECT(120, REG_DWORD, customFontItalic),
    EFFECT_WIDE(121, customPicture),
};

std::vector<unsigned char> Utf16Bytes(const std::wstring& text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.c_str());
  return std::vector<unsigned char>(bytes, bytes + (text.size() + 1) * sizeof(wchar_t));
}

std::wstring WideOfUtf8(const char* text) {
  wchar_t wide[1024] = {};
  MultiByteToWideChar(CP_UTF8, 0, text, -1, wide, 1024);
  return wide;
}

std::string ValueName(int index) {
  char name[16];
  std::snprintf(name, sizeof name, "000_%03d", index);
  return name;
}

// The bytes stored for an entry: a number or a text no other entry has.
std::vector<unsigned char> DistinctData(const PinnedEntry& entry) {
  // Letters of no ANSI code page, so that a narrow step on the way shows.
  if (entry.wide) return Utf16Bytes(L"\u2C80\u05D0\u0416 text of " + std::to_wstring(entry.index));
  if (entry.type == REG_SZ) {
    const std::string text = "text of " + std::to_string(entry.index);
    return std::vector<unsigned char>(text.c_str(), text.c_str() + text.size() + 1);
  }
  std::vector<unsigned char> bytes(4);
  if (entry.type == REG_BINARY) {
    // Small enough for the range of every float option (a float beyond it
    // loads as its default).
    const float real = static_cast<float>(entry.index) / 64.0f;
    std::memcpy(bytes.data(), &real, sizeof real);
  } else {
    const std::int32_t integer = 0x01000000 + entry.index;
    std::memcpy(bytes.data(), &integer, sizeof integer);
  }
  return bytes;
}

// The field's contents in the same form.
std::vector<unsigned char> FieldData(const PinnedEntry& entry, GlyphRainSaver& saver) {
  const auto* field = static_cast<const unsigned char*>(entry.field(saver));
  if (entry.wide) return Utf16Bytes(WideOfUtf8(reinterpret_cast<const char*>(field)));
  const std::size_t size = entry.type == REG_SZ ? std::strlen(reinterpret_cast<const char*>(field)) + 1 : 4;
  return std::vector<unsigned char>(field, field + size);
}

class RegistryLayout : public ::testing::Test {
 protected:
  void SetUp() override { DeleteSettingsKey(); }
  void TearDown() override { DeleteSettingsKey(); }
};

TEST_F(RegistryLayout, EveryEntryLoadsIntoItsOwnFieldAndSavesWithItsNameTypeAndSize) {
  for (const PinnedEntry& entry : kLayout) {
    const std::vector<unsigned char> data = DistinctData(entry);
    const auto write = entry.wide ? WriteWideSettingsValue : WriteRawSettingsValue;
    ASSERT_TRUE(write(ValueName(entry.index).c_str(), entry.type, data.data(), static_cast<DWORD>(data.size())));
  }

  GlyphRainSaver saver;
  ASSERT_TRUE(saver.PersistSettings(nullptr, false, 0));
  for (const PinnedEntry& entry : kLayout) {
    SCOPED_TRACE(ValueName(entry.index));
    EXPECT_EQ(FieldData(entry, saver), DistinctData(entry));
  }

  DeleteSettingsKey();
  ASSERT_TRUE(saver.PersistSettings(nullptr, true, 0));
  const std::vector<StoredValue> values = ListSettingsValues();
  std::vector<std::string> names, expectedNames;
  for (const StoredValue& value : values) names.push_back(value.name);
  for (const PinnedEntry& entry : kLayout) expectedNames.push_back(ValueName(entry.index));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, expectedNames);  // nothing more, nothing less: 6, 19 to 74 and 77 to 99 stay unused
  for (const PinnedEntry& entry : kLayout) {
    SCOPED_TRACE(ValueName(entry.index));
    StoredValue wide;
    const StoredValue* stored = FindStoredValue(values, ValueName(entry.index).c_str());
    if (entry.wide && ReadWideSettingsValue(ValueName(entry.index).c_str(), wide)) stored = &wide;
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->type, entry.type);
    EXPECT_EQ(stored->data, DistinctData(entry));  // the size too: 4 bytes, or the text and its terminator
  }
}

}  // namespace
