// A stored message line reads as the characters typed, a broken UTF-8
// sequence as one U+FFFD whatever its length, and a line too long for its
// field is cut between two characters.
#include "effect/MessageText.h"

#include <gtest/gtest.h>

#include <string>

#include "support/CaseName.h"

namespace {

// Each broken piece in the table below must come out as exactly one of these.
constexpr char32_t kBad = kReplacementCharacter;

// Literals in the table end a hex escape by a string break where a hex digit follows, as in "\xFF"
// "a"; without it the "a" would be read as part of the escape.
struct DecodeCase {
  const char* name;
  std::string bytes;
  std::u32string characters;
};
DRZ_PRINT_CASE_BY_NAME(DecodeCase)

const DecodeCase kDecodeCases[] = {
    {"ASCII", "Let it rain", U"Let it rain"},
    {"French, two-byte letters", "Caf\xC3\xA9 na\xC3\xAFve", U"Café naïve"},
    {"Russian", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", U"Привет"},
    {"Japanese, three-byte letters", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", U"日本語"},
    {"four-byte character", "a\xF0\x9F\x8C\xA7z", U"a\U0001F327z"},
    {"empty", "", U""},
    {"lone continuation byte", "a\x80z", {U'a', kBad, U'z'}},
    {"two continuation bytes, two replacements", "a\x80\xBFz", {U'a', kBad, kBad, U'z'}},
    {"lead cut short by ASCII", "Caf\xC3 e", {U'C', U'a', U'f', kBad, U' ', U'e'}},
    {"three-byte sequence cut after two", "\xE6\x97z", {kBad, U'z'}},
    {"sequence cut by the end", "ab\xE6\x97", {U'a', U'b', kBad}},
    {"lead cut by another lead", "\xE6\xC3\xA9", {kBad, U'é'}},
    {"overlong slash", "\xC0\xAF", {kBad, kBad}},
    {"overlong three-byte form", "\xE0\x80\xAF", {kBad, kBad, kBad}},
    {"surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
    {"past U+10FFFF", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
    {"byte that never leads", "\xFF" "a", {kBad, U'a'}},
    {"Latin-1 bytes stored as such", "Caf\xE9", {U'C', U'a', U'f', kBad}},
};

class MessageUtf8 : public ::testing::TestWithParam<DecodeCase> {};

// Whole strings are compared, so the number and the place of the replacements both count.
// "\xE6\x97z" is a good start that "z" cuts short: one replacement, and "z" is still read. In
// "\xE0\x80\xAF" the second byte can't follow E0, so each of the three bytes is a piece of its
// own.
TEST_P(MessageUtf8, ReadsEveryCharacterAndOneReplacementPerBrokenPiece) {
  EXPECT_EQ(DecodeMessageUtf8(GetParam().bytes), GetParam().characters);
}
INSTANTIATE_TEST_SUITE_P(Lines, MessageUtf8, ::testing::ValuesIn(kDecodeCases), CaseName<DecodeCase>);

// All sizes are in bytes, not characters. The capacity includes the terminator and the kept length
// doesn't, so 260 keeps 259 at most.
struct CutCase {
  const char* name;
  std::string text;
  std::size_t capacity;
  std::size_t kept;
};
DRZ_PRINT_CASE_BY_NAME(CutCase)

const std::string kLongAscii(300, 'm');
// 129 two-byte letters: 258 bytes, then one more letter crossing byte 259.
const std::string kAccents = [] {
  // All 130 letters take 260 bytes. A plain cut at 259 would keep the lead byte of the last one
  // alone, so the answer is 258.
  std::string text;
  for (int i = 0; i < 130; ++i) text += "\xC3\xA9";
  return text;
}();
// 87 three-byte letters (261 bytes): byte 259 is the last byte of the 87th.
const std::string kKanji = [] {
  // Here the cut at 259 leaves one byte of the last letter, and stepping back to its lead gives 86
  // * 3 = 258.
  std::string text;
  for (int i = 0; i < 87; ++i) text += "\xE6\x97\xA5";
  return text;
}();

const CutCase kCutCases[] = {
    {"fits", "Caf\xC3\xA9", 260, 5},
    {"exactly fills the field", std::string(259, 'm'), 260, 259},
    {"ASCII cut at 259 bytes", kLongAscii, 260, 259},
    {"two-byte letter across the end", kAccents, 260, 258},
    {"three-byte letter across the end", kKanji, 260, 258},
    {"field of one byte holds only the terminator", "abc", 1, 0},
    {"no field", "abc", 0, 0},
    {"stray continuation bytes are kept as they are", "ab\x80\x80", 4, 3},
    {"letter that starts at the cut is left out whole", "abc\xC3\xA9", 4, 3},
};

class MessageCut : public ::testing::TestWithParam<CutCase> {};

// A cut moves back only for a real letter. With capacity 4, "abc\xC3\xA9" has room for three bytes
// and the letter starts right after them, so 3 stay; "ab\x80\x80" also keeps 3, as its stray bytes
// belong to no letter.
TEST_P(MessageCut, KeepsWholeCharactersThatFitWithTheTerminator) {
  const CutCase& c = GetParam();
  EXPECT_EQ(Utf8FittingLength(c.text.c_str(), c.text.size(), c.capacity), c.kept);
}
INSTANTIATE_TEST_SUITE_P(Lines, MessageCut, ::testing::ValuesIn(kCutCases), CaseName<CutCase>);

}  // namespace
