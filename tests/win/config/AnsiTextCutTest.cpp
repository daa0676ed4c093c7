// A text too long for its field is cut between two characters of the code
// page: in Shift-JIS (932) never between a lead byte and its trail byte;
// in Windows-1252 at the last byte that fits.
#include "config/AnsiTextCut.h"

#include <gtest/gtest.h>

#include <string>

#include "support/CaseName.h"

namespace {

// 日 in Shift-JIS: lead byte 0x93, trail byte 0xFA.
std::string Kanji(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "\x93\xFA";
  return text;
}

struct CutCase {
  const char* name;
  UINT codePage;
  std::string text;
  std::size_t capacity;
  std::size_t kept;
};
DRZ_PRINT_CASE_BY_NAME(CutCase)

const CutCase kCutCases[] = {
    {"fits", 932, "a" + Kanji(3), 260, 7},
    {"ASCII cut at 259 bytes", 932, std::string(300, 'm'), 260, 259},
    {"double-byte character across the end", 932, Kanji(130), 260, 258},
    {"double-byte characters after one byte end exactly at 259", 932, "a" + Kanji(130), 260, 259},
    {"lead byte without its trail at the end", 932, "ab\x93", 10, 3},
    {"Windows-1252 has no lead bytes", 1252, std::string(300, '\x93'), 260, 259},
    {"field of one byte holds only the terminator", 932, "abc", 1, 0},
};

class AnsiCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(AnsiCut, KeepsWholeCharactersThatFitWithTheTerminator) {
  const CutCase& c = GetParam();
  EXPECT_EQ(AnsiFittingLength(c.text.c_str(), c.text.size(), c.capacity, c.codePage), c.kept);
}
INSTANTIATE_TEST_SUITE_P(Texts, AnsiCut, ::testing::ValuesIn(kCutCases), CaseName<CutCase>);

}  // namespace
