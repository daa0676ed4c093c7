// The crash handler's texts: which message each dump result gets, what fills
// it, and the joining that runs while the process is crashing.
#include <gtest/gtest.h>

#include <string>

#include "COMMON/EncodedText.h"
#include "COMMON/ProductTexts.h"
#include "diag/CrashMessages.h"
#include "diag/DumpResult.h"
#include "support/CaseName.h"

namespace {

// Returns what the joiner wrote, and checks on the way that the length it reports leaves out the
// terminator and that no zero byte falls inside the text. The buffer has to hold the longest
// message: a cut tail would make the searches for phrases and addresses below fail or pass
// wrongly.
std::string Joined(const PreparedCrashText& text, std::int32_t result) {
  char buffer[4096];
  const std::size_t length = JoinCrashText(text, DumpResultName(result), buffer, sizeof buffer);
  EXPECT_EQ(length, std::string(buffer).size());
  return buffer;
}

TEST(DumpResultNameTest, NamesEveryCodeAndCallsTheRestInvalid) {
  const char* const expected[] = {
      "INVALID_ERROR",           "DEATH_ERROR",       "DUMP_SUCCEEDED", "MINIDUMPWRITEDUMP_FAILED", "OPEN_DUMP_FAILED",
      "DBGHELP_MISSING_EXPORTS", "DBGHELP_NOT_FOUND", "BAD_PARAM"};
  // The code is the index into the expected names, so their order is part of the test; a new code
  // needs both a new entry and a higher bound here.
  for (std::int32_t code = 0; code < 8; ++code) EXPECT_STREQ(DumpResultName(code), expected[code]) << code;
  // One step past the table at either end: a lookup that checked only the upper bound would read
  // before its start for -1.
  EXPECT_STREQ(DumpResultName(8), "INVALID_ERROR");
  EXPECT_STREQ(DumpResultName(-1), "INVALID_ERROR");
}

struct MessageCase {
  const char* name;
  std::int32_t result;
  const char* says;     // a phrase only this message has
  bool namesSupport;    // the support address
  bool namesToolsPage;  // the debugging tools' page
};
DRZ_PRINT_CASE_BY_NAME(MessageCase)

class CrashMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(CrashMessageTest, NamesTheDumpAndTheRightAddresses) {
  const MessageCase& c = GetParam();
  // The spaces and the "%s" are deliberate. If the path were ever used as a printf format, the
  // "%s" would be replaced and the search for the quoted path would fail.
  const std::string dump = "C:\\Users\\Ann\\AppData\\Local\\Drizzlet\\QVRN 100%s crash.dmp";
  // The composed messages are a temporary that lives until the end of this statement. Joined
  // copies the characters into its own string before that, so nothing here refers to them later.
  const std::string text = Joined(CrashMessageFor(ComposeCrashMessages(dump), c.result), c.result);
  EXPECT_NE(text.find("A fatal program error occurred"), std::string::npos) << text;
  EXPECT_NE(text.find("\"" + dump + "\""), std::string::npos) << text;
  EXPECT_NE(text.find(c.says), std::string::npos) << text;
  const std::string support = EncodedText(ProductTexts::SupportMailAddress()).Text();
  const std::string tools = EncodedText(ProductTexts::DebuggingToolsPage()).Text();
  // Comparing the two truth values tests both directions: an address that is missing where it
  // belongs fails, and so does one that appears in the wrong message.
  EXPECT_EQ(text.find(support) != std::string::npos, c.namesSupport) << text;
  EXPECT_EQ(text.find(tools) != std::string::npos, c.namesToolsPage) << text;
  for (const char* slip : {"occured", "convience", "issueing"}) EXPECT_EQ(text.find(slip), std::string::npos) << slip;
}

// The two library problems point to the tools page, the other results to the support address.
// Phrases of the form "was NAME." also show that the joined name lands directly before the full
// stop. 42 has no name of its own and so takes the INVALID_ERROR wording.
const MessageCase kMessages[] = {
    {"dump written", kDumpSucceeded, "has been created", true, false},
    {"no library", kDumpLibraryNotFound, "DBGHELP.DLL is not on your system.", false, true},
    {"library without the routine", kDumpExportMissing, "DBGHELP.DLL is the wrong version on your system.", false,
     true},
    {"file not created", kDumpFileNotCreated, "was OPEN_DUMP_FAILED.", true, false},
    {"function failed", kDumpFunctionFailed, "was MINIDUMPWRITEDUMP_FAILED.", true, false},
    {"no thread", kDumpThreadFailed, "was DEATH_ERROR.", true, false},
    {"bad parameter", kDumpBadParameter, "was BAD_PARAM.", true, false},
    {"unknown code", 42, "was INVALID_ERROR.", true, false},
};

INSTANTIATE_TEST_SUITE_P(Results, CrashMessageTest, ::testing::ValuesIn(kMessages), CaseName<MessageCase>);

TEST(JoinCrashTextTest, CutsATextThatDoesNotFitAndAlwaysEndsIt) {
  // The flag says whether the result's name goes between the two parts. The whole would be 5 + 4 +
  // 5 = 14 characters; a buffer of 8 keeps 7 and the terminator, which cuts inside the name: "head
  // NA".
  const PreparedCrashText text{"head ", true, " tail"};
  char small[8];
  EXPECT_EQ(JoinCrashText(text, "NAME", small, sizeof small), 7u);
  EXPECT_STREQ(small, "head NA");
  // Starts as a non-zero character, so the check below proves that the terminator is written even
  // when there is no room for text.
  char none[1] = {'x'};
  EXPECT_EQ(JoinCrashText(text, "NAME", none, 1), 0u);
  EXPECT_EQ(none[0], 0);
  const PreparedCrashText plain{"whole", false, ""};
  char buffer[16];
  JoinCrashText(plain, "NAME", buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "whole");
}

TEST(PreviousCrashTextTest, PutsTheLogAfterTheIntroduction) {
  const std::string intro =
      "A fatal program error occurred the last time this program was run.  The details of the error are below.\r\n\r\n";
  EXPECT_EQ(PreviousCrashText("what happened"), intro + "what happened");
  EXPECT_EQ(PreviousCrashText(""), intro);
}

}  // namespace
