/*
 * Checks the names under which settings are kept: group and index, joined by an underscore and
 * each padded with zeros to at least three places.
 */
#include "config/ValueName.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/CaseName.h"

namespace {

struct Case {
  const char* name;
  int group;
  int index;
  const char* expected;
};

// A minus sign uses up one of the three places, so -1 becomes "-01". The longest name has 10 + 1 +
// 11 = 22 characters.
const Case kCases[] = {
    {"first general value", 0, 0, "000_000"},
    {"music path", 0, 17, "000_017"},
    {"first effect value", 0, 100, "000_100"},
    {"other group", 12, 5, "012_005"},
    {"four digits are kept whole", 1234, 5678, "1234_5678"},
    {"negative numbers keep their sign", -1, -12, "-01_-12"},
    {"largest numbers fit", INT_MAX, INT_MIN, "2147483647_-2147483648"},
};

DRZ_PRINT_CASE_BY_NAME(Case)

class ValueNameCases : public ::testing::TestWithParam<Case> {};

TEST_P(ValueNameCases, FormatsGroupAndIndex) {
  const Case& c = GetParam();
  EXPECT_EQ(SettingsValueName(c.group, c.index), c.expected);
}

INSTANTIATE_TEST_SUITE_P(All, ValueNameCases, ::testing::ValuesIn(kCases), CaseName<Case>);

}  // namespace
