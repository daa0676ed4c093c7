#include "updater/InstallRequestLink.h"

#include <gtest/gtest.h>

#include <string>

#include "support/CaseName.h"
#include "updater/EmailLooksValid.h"

namespace {

constexpr const char* kService = "http://site.test/notify";

struct LinkCase {
  const char* name;
  InstallNotice notice;
  std::string expected;
};
DRZ_PRINT_CASE_BY_NAME(LinkCase)

InstallNotice Notice(std::string_view name, std::string_view email, std::string_view commandLine = {}) {
  return InstallNotice{kService, name, email, EmailLooksValid(std::string(email).c_str()), commandLine};
}

class InstallRequestLinkTable : public ::testing::TestWithParam<LinkCase> {};

TEST_P(InstallRequestLinkTable, BuildsTheLink) {
  const LinkCase& c = GetParam();
  EXPECT_EQ(BuildInstallRequestLink(c.notice), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InstallRequestLinkTable,
    ::testing::Values(
        LinkCase{"nothing typed", Notice("", ""), "http://site.test/notify?install=true"},
        LinkCase{"name and address", Notice("Ann Lee", "ann@mail.example"),
                 "http://site.test/notify?install=true&a=s&name=Ann%20Lee&email=ann%40mail%2Eexample"},
        LinkCase{"no dot after the at", Notice("Ann", "a.nn@mail"), "http://site.test/notify?install=true"},
        LinkCase{"address too short", Notice("Ann", "a@b."), "http://site.test/notify?install=true"},
        LinkCase{"empty name", Notice("", "ann@mail.example"),
                 "http://site.test/notify?install=true&a=s&email=ann%40mail%2Eexample"},
        LinkCase{"contact not asked for", InstallNotice{kService, "Ann", "ann@mail.example", false, {}},
                 "http://site.test/notify?install=true"},
        LinkCase{"one-character command line", Notice("", "", "x"), "http://site.test/notify?install=true"},
        LinkCase{"longer command line", Notice("", "", "&src=cd"), "http://site.test/notify?install=true&src=cd"},
        LinkCase{"service address with a line break", InstallNotice{"http://site.test/notify\r\n", "", "", false, {}},
                 "http://site.test/notify\r\n?install=true"}),
    CaseName<LinkCase>);

TEST(InstallRequestLink, NeverPasses1023Characters) {
  const std::string name(300, 'n');
  const std::string email(200, 'e');
  const std::string address = std::string(50, 'a') + "@" + email + ".x";
  const std::string link = BuildInstallRequestLink(Notice(name, address, std::string(600, 'c')));
  ASSERT_EQ(link.size(), 1023u);
  EXPECT_EQ(link.substr(0, 47), "http://site.test/notify?install=true&a=s&name=n");
}

TEST(InstallRequestLink, TypedTextsAreCutTo255Characters) {
  // 255 letters fit the encoded buffer whole; the 256th is dropped.
  const std::string name = std::string(255, 'n') + "X";
  const std::string link = BuildInstallRequestLink(Notice(name, "ann@mail.example"));
  EXPECT_EQ(link.find('X'), std::string::npos);
  EXPECT_NE(link.find(std::string(255, 'n') + "&email="), std::string::npos);
}

TEST(EmailLooksValid, NeedsFiveCharactersAnAtAndADotAfterIt) {
  EXPECT_FALSE(EmailLooksValid(nullptr));
  EXPECT_FALSE(EmailLooksValid(""));
  EXPECT_FALSE(EmailLooksValid("a@b."));
  EXPECT_TRUE(EmailLooksValid("a@b.c"));
  EXPECT_TRUE(EmailLooksValid("a@.bc"));
  EXPECT_FALSE(EmailLooksValid("a.b@cd"));
  EXPECT_FALSE(EmailLooksValid("ab.cd"));
  EXPECT_TRUE(EmailLooksValid("a@b@c.d"));
}

}  // namespace

namespace {

TEST(ServiceAddressAllowed, OnlyTheSitesOwnScheme) {
  EXPECT_TRUE(ServiceAddressAllowed("https://notify.example/n", "https://site.example/"));
  EXPECT_TRUE(ServiceAddressAllowed("HTTPS://notify.example/n", "https://site.example/"));
  EXPECT_FALSE(ServiceAddressAllowed("http://notify.example/n", "https://site.example/"));
  EXPECT_FALSE(ServiceAddressAllowed("file:///c:/x", "https://site.example/"));
  EXPECT_FALSE(ServiceAddressAllowed("https:/", "https://site.example/"));
  EXPECT_FALSE(ServiceAddressAllowed("", "https://site.example/"));
  EXPECT_TRUE(ServiceAddressAllowed("http://127.0.0.1:1/n", "http://127.0.0.1:2/"));
  EXPECT_FALSE(ServiceAddressAllowed("https://x/", "no scheme"));
}

}  // namespace
