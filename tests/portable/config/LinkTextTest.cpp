/*
 * Checks two pieces of text built for opening links: the command line that starts a registered
 * browser with an address, and the mail link that carries version and system details to support.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/BrowserCommand.h"
#include "config/SupportLink.h"
#include "support/CaseName.h"

namespace {

struct CommandCase {
  const char* name;
  const char* registered;
  const char* expected;
};
DRZ_PRINT_CASE_BY_NAME(CommandCase)

class BrowserCommandTable : public ::testing::TestWithParam<CommandCase> {};

// The command is cut at the first "-nohome", wherever it stands, and a blank and the link are then
// added. The blank before a removed switch stays, which is why some expected texts have two. A
// "%1" is not replaced: the link still goes at the end.
TEST_P(BrowserCommandTable, AppendsTheLinkAfterABlank) {
  EXPECT_EQ(BrowserCommandLine(GetParam().registered, "http://a.invalid/?x=1"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrowserCommandTable,
                         ::testing::Values(CommandCase{"plain command", "C:\\b\\browser.exe",
                                                       "C:\\b\\browser.exe http://a.invalid/?x=1"},
                                           CommandCase{"nohome at the end is cut off", "\"C:\\b\\b.exe\" -nohome",
                                                       "\"C:\\b\\b.exe\"  http://a.invalid/?x=1"},
                                           CommandCase{"nohome with arguments after it loses them too",
                                                       "b.exe -nohome -new \"%1\"", "b.exe  http://a.invalid/?x=1"},
                                           CommandCase{"placeholder is kept", "\"C:\\b\\b.exe\" -url \"%1\"",
                                                       "\"C:\\b\\b.exe\" -url \"%1\" http://a.invalid/?x=1"},
                                           CommandCase{"only the first nohome counts", "b.exe x-nohome -nohome",
                                                       "b.exe x http://a.invalid/?x=1"}),
                         CaseName<CommandCase>);

TEST(SupportLink, FiveParametersAfterTheSupportAddress) {
  // Values are percent-encoded, punctuation included: '.' becomes %2E, ':' becomes %3A and a line
  // break %0D%0A. Blanks become %20 because a mail link, unlike a web form, does not read '+' as a
  // blank. The empty cc and bcc parameters are still written.
  EXPECT_EQ(SupportLink("3.0", "Windows:     Windows 10\r\nMemory:      512 MB\r\n"),
            "mailto:support@quorvane.invalid?cc=&bcc=&subject=Drizzlet&X-Product-Version=3%2E0"
            "&body=Windows%3A%20%20%20%20%20Windows%2010%0D%0AMemory%3A%20%20%20%20%20%20512%20MB%0D%0A");
}

}  // namespace
