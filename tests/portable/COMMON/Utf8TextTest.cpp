// UTF-8 reads as the characters it encodes, and anything that is not UTF-8
// is refused whole; characters write back to the same bytes.
#include "COMMON/Utf8Text.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

namespace {

struct DecodeCase {
  const char* name;
  // A view carries its own length, so the case with a NUL inside keeps all three bytes instead of
  // ending at the first.
  std::string_view bytes;
  // No value means that the text is refused. That differs from an empty string, which is the right
  // result for empty input.
  std::optional<std::u32string> characters;
};
DRZ_PRINT_CASE_BY_NAME(DecodeCase)

const DecodeCase kDecodeCases[] = {
    {"empty", "", U""},
    {"ASCII", "Az09 ~", U"Az09 ~"},
    {"two bytes", "\xC3\xA9\xD0\x96", U"éЖ"},
    {"three bytes", "\xE2\xB2\x80\xE3\x82\xA2", U"Ⲁア"},
    {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
    {"highest character", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
    {"lowest of three bytes", "\xE0\xA0\x80", U"\u0800"},
    {"NUL inside", std::string_view("a\0b", 3), std::u32string(U"a\0b", 3)},
    {"continuation without lead", "a\x80", std::nullopt},
    {"lead without continuation", "\xC3", std::nullopt},
    {"lead before ASCII",
     "\xC3"
     "a",
     std::nullopt},
    {"three-byte sequence cut short", "\xE2\xB2", std::nullopt},
    {"overlong slash", "\xC0\xAF", std::nullopt},
    {"overlong in three bytes", "\xE0\x80\xAF", std::nullopt},
    {"overlong in four bytes", "\xF0\x80\x80\xAF", std::nullopt},
    {"surrogate", "\xED\xA0\x80", std::nullopt},
    {"past U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
    {"five-byte lead", "\xF8\x88\x80\x80\x80", std::nullopt},
    {"byte FF", "\xFF", std::nullopt},
    {"Latin-1 text", "caf\xE9", std::nullopt},
};

class Utf8Decoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decoding, GivesTheCharactersThatWriteBackToTheSameBytesOrRefusesTheWholeText) {
  // This compares both whether there is a value and the value itself, so a partly decoded text
  // fails a case that expects refusal.
  EXPECT_EQ(DecodeUtf8(GetParam().bytes), GetParam().characters);
  // A refused text has no characters to write back.
  if (!GetParam().characters) return;
  std::string text;
  // AppendUtf8 adds to the end of the text, so the loop rebuilds the whole byte sequence.
  for (char32_t c : *GetParam().characters) AppendUtf8(c, text);
  EXPECT_EQ(text, GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf8Decoding, ::testing::ValuesIn(kDecodeCases), CaseName<DecodeCase>);

// 0xD800 is the first surrogate and 0x110000 lies one past the highest character. The "a" must
// survive both calls.
TEST(Utf8Text, WritesNothingForValuesThatAreNoCharacters) {
  std::string text = "a";
  AppendUtf8(0xD800, text);
  AppendUtf8(0x110000, text);
  EXPECT_EQ(text, "a");
}

}  // namespace
