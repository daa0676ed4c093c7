/*
 * Checks percent encoding into a fixed buffer and the building of links from encoded parameters.
 * The table cases run one encoder call each, then look at the text and at the bytes beyond the
 * stated capacity. The link cases append to one string call after call, so each result depends on
 * what the link already holds.
 */
#include "COMMON/PercentEncode.h"

#include <gtest/gtest.h>

#include <string>

#include "support/CaseName.h"

namespace {

struct EncodeCase {
  const char* name;
  std::string source;
  std::size_t capacity;
  std::string expected;
};
DRZ_PRINT_CASE_BY_NAME(EncodeCase)

class PercentEncodeTable : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(PercentEncodeTable, WritesTheEncodedText) {
  const EncodeCase& c = GetParam();
  // The first byte is cleared so that a call that writes nothing reads back as an empty string.
  // The eight extra bytes keep their 'x' unless the encoder runs past the capacity.
  std::string target(c.capacity + 8, 'x');
  target[0] = '\0';
  PercentEncode(c.source.c_str(), target.data(), c.capacity);
  EXPECT_EQ(std::string(target.c_str()), c.expected);
  // Nothing is written at or past the capacity.
  for (std::size_t i = c.capacity; i < target.size(); ++i) EXPECT_EQ(target[i], 'x') << i;
}

// With capacity 6, positions 0 and 1 pass because 4 and 5 are below 6, and position 2 stops; that
// gives "ab".
INSTANTIATE_TEST_SUITE_P(Cases, PercentEncodeTable,
                         ::testing::Values(EncodeCase{"letters and digits unchanged", "Azaz09", 20, "Azaz09"},
                                           EncodeCase{"blank", "a b", 11, "a%20b"},
                                           EncodeCase{"byte 233", "\xE9", 5, "%E9"},
                                           EncodeCase{"minus sign", "-", 5, "%2D"},
                                           EncodeCase{"line break", "\r\n", 8, "%0D%0A"},
                                           EncodeCase{"at and dot", "a@b.c", 17, "a%40b%2Ec"},
                                           EncodeCase{"capacity 3n+2 holds every byte", "--", 8, "%2D%2D"},
                                           EncodeCase{"stops where position + 4 reaches capacity", "abcdef", 6, "ab"},
                                           EncodeCase{"triplet that would not fit is left out", "a-b", 5, "a"},
                                           EncodeCase{"capacity below the first step writes nothing", "abc", 4, ""},
                                           EncodeCase{"empty source", "", 4, ""}),
                         CaseName<EncodeCase>);

// A null source or a zero capacity must leave even the first byte alone, so no terminator is
// written.
TEST(PercentEncode, MissingArgumentsWriteNothing) {
  char target[8] = "keep";
  PercentEncode(nullptr, target, sizeof target);
  PercentEncode("abc", target, 0);
  EXPECT_STREQ(target, "keep");
  PercentEncode("abc", nullptr, 8);  // must not crash
}

// An empty value and a null one both leave the bare "name=". Values are encoded, but the link in
// front of them stays as it is.
TEST(AppendQueryParam, QuestionMarkFirstThenAmpersands) {
  std::string link = "mailto:help@example.invalid";
  AppendQueryParam(link, "cc", "");
  AppendQueryParam(link, "bcc", nullptr);
  AppendQueryParam(link, "subject", "Drizzlet 3.0");
  AppendQueryParam(link, "body", "line 1\r\nline-2");
  EXPECT_EQ(link, "mailto:help@example.invalid?cc=&bcc=&subject=Drizzlet%203%2E0&body=line%201%0D%0Aline%2D2");
}

TEST(AppendQueryParam, LinkWithAQueryGetsAnAmpersand) {
  std::string link = "https://site.invalid/a?install=true";
  AppendQueryParam(link, "a", "s");
  EXPECT_EQ(link, "https://site.invalid/a?install=true&a=s");
}

}  // namespace
