/*
 * Checks how a screen saver's command line becomes a run mode, a parent number and a foreground
 * flag. Each table line is parsed once and the three results are compared separately. The program
 * path is skipped first, then the first letter after it picks the mode, and for some modes a
 * number follows. Lines that name no known mode open the settings.
 */
#include "app/SaverCommandLine.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

namespace {

struct Case {
  const char* name;
  const char* line;
  RunMode mode;
  // The parent is kept in 32 bits: 4294967297 is 2^32 + 1 and becomes 1, and -1 becomes
  // 0xFFFFFFFF.
  std::uint32_t parent;
  // True just for the c switch without a number. A line with no switch also opens the settings,
  // but leaves this false.
  bool foreground;
};

// Upper and lower case, a slash, a minus or no mark at all are equal, and letters after the first
// are ignored, as "/save" shows. Reading a number stops at the first character that is not a
// digit, so "12ab34" gives 12 and "xyz" gives 0. A path whose quote is never closed swallows the
// rest of the line, so its "/s" is not seen.
const Case kCases[] = {
    {"no argument", "drizsave.scr", RunMode::ConfigDialog, 0, false},
    {"trailing blanks only", "drizsave.scr   ", RunMode::ConfigDialog, 0, false},
    {"slash s", "drizsave.scr /s", RunMode::FullScreen, 0, false},
    {"slash capital S", "drizsave.scr /S", RunMode::FullScreen, 0, false},
    {"minus s", "drizsave.scr -s", RunMode::FullScreen, 0, false},
    {"bare s", "drizsave.scr s", RunMode::FullScreen, 0, false},
    {"slash save", "drizsave.scr /save", RunMode::FullScreen, 0, false},
    {"s ignores the rest", "drizsave.scr /s 1234", RunMode::FullScreen, 0, false},
    {"preview blank", "drizsave.scr /p 1234", RunMode::Preview, 1234, false},
    {"preview colon", "drizsave.scr /p:1234", RunMode::Preview, 1234, false},
    {"preview minus capital", "drizsave.scr -P1234", RunMode::Preview, 1234, false},
    {"preview bare", "drizsave.scr p 1234", RunMode::Preview, 1234, false},
    {"preview no number", "drizsave.scr /p", RunMode::Preview, 0, false},
    {"preview zero", "drizsave.scr /p:0", RunMode::Preview, 0, false},
    {"preview leading digits", "drizsave.scr /p 12ab34", RunMode::Preview, 12, false},
    {"preview sign", "drizsave.scr /p -1", RunMode::Preview, 0xFFFFFFFFu, false},
    {"preview garbage", "drizsave.scr /p xyz", RunMode::Preview, 0, false},
    {"settings alone takes the foreground", "drizsave.scr /c", RunMode::ConfigDialog, 0, true},
    {"settings colon alone takes the foreground", "drizsave.scr /c: ", RunMode::ConfigDialog, 0, true},
    {"settings owned", "drizsave.scr /c:5678", RunMode::ConfigDialog, 5678, false},
    {"settings owned blank", "drizsave.scr /C 5678", RunMode::ConfigDialog, 5678, false},
    {"password change", "drizsave.scr /a 1234", RunMode::PasswordChange, 1234, false},
    {"password change colon", "drizsave.scr -A:99", RunMode::PasswordChange, 99, false},
    {"g opens settings", "drizsave.scr /g 77", RunMode::ConfigDialog, 0, false},
    {"unknown letter", "drizsave.scr /x", RunMode::ConfigDialog, 0, false},
    {"slash alone", "drizsave.scr /", RunMode::ConfigDialog, 0, false},
    {"quoted path with blanks", "\"C:\\Program Files\\Drizzlet\\drizsave.scr\" /p 42", RunMode::Preview, 42, false},
    {"quoted path then several blanks", "\"C:\\a b\\drizsave.scr\"    /s", RunMode::FullScreen, 0, false},
    {"quoted path without closing quote", "\"C:\\a b\\drizsave.scr /s", RunMode::ConfigDialog, 0, false},
    {"empty line", "", RunMode::ConfigDialog, 0, false},
    {"handle wraps in 32 bits", "drizsave.scr /p 4294967297", RunMode::Preview, 1, false},
};

DRZ_PRINT_CASE_BY_NAME(Case)

class SaverCommandLineCases : public ::testing::TestWithParam<Case> {};

TEST_P(SaverCommandLineCases, GivesModeAndParent) {
  const Case& c = GetParam();
  const CommandLineChoice choice = ParseSaverCommandLine(c.line);
  // These do not stop at the first mismatch, so one run shows which of the three results differ,
  // along with the line.
  EXPECT_EQ(choice.mode, c.mode) << c.line;
  EXPECT_EQ(choice.parent, c.parent) << c.line;
  EXPECT_EQ(choice.parentIsForeground, c.foreground) << c.line;
}

INSTANTIATE_TEST_SUITE_P(Grammar, SaverCommandLineCases, ::testing::ValuesIn(kCases), CaseName<Case>);

// A null pointer gives the same mode and parent as an empty line.
TEST(SaverCommandLine, NullLineOpensSettingsWithoutOwner) {
  const CommandLineChoice choice = ParseSaverCommandLine(nullptr);
  EXPECT_EQ(choice.mode, RunMode::ConfigDialog);
  EXPECT_EQ(choice.parent, 0u);
}

}  // namespace
