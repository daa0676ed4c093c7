/*
 * Checks how a version is read out of a small sectioned text. ReadLatestVersion wants the
 * signature at the very start, then looks for the section, and takes the value of the first label
 * after it. ExtractLabelValue is the step that finds a label from a given position and returns the
 * rest of its line without surrounding blanks and tabs, or an empty string.
 */
#include "online/UpdateText.h"

#include <gtest/gtest.h>

#include <string>

#include "support/CaseName.h"

namespace {

const UpdateTextFormat kFormat{"UPDATE-TEXT-V1\r\n", "[Product]", "Version:"};

struct ReadCase {
  const char* name;
  std::string text;
  // No value means the signature or the section is missing; an empty string means the section was
  // found but its value is absent, blank or too long.
  std::optional<std::string> expected;
};
DRZ_PRINT_CASE_BY_NAME(ReadCase)

class ReadLatestVersionTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadLatestVersionTable, FindsTheSectionsVersion) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(ReadLatestVersion(c.text, kFormat), c.expected);
}

// The longest value accepted and the shortest one refused. The length is taken before trailing
// blanks are dropped, so k31 with one blank after it counts as 32 and gives an empty string.
const std::string k31(31, '7');
const std::string k32(32, '7');

// The case with a zero byte passes its length, 16 + 1 + 11 + 15 = 43, because a string built from
// the bare literal would end at that byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadLatestVersionTable,
    ::testing::Values(
        ReadCase{"plain section", "UPDATE-TEXT-V1\r\n[Product]\r\nVersion: v3.5\r\n", "v3.5"},
        ReadCase{"missing signature", "UPDATE-TEXT-V2\r\n[Product]\r\nVersion: v3.5\r\n", std::nullopt},
        ReadCase{"signature later in the text", "x\r\nUPDATE-TEXT-V1\r\n[Product]\r\nVersion: v3.5\r\n", std::nullopt},
        ReadCase{"text shorter than the signature", "UPDATE", std::nullopt},
        ReadCase{"missing section", "UPDATE-TEXT-V1\r\n[Other]\r\nVersion: v3.5\r\n", std::nullopt},
        ReadCase{"other section's version is skipped",
                 "UPDATE-TEXT-V1\r\nVersion: v9.9\r\n[Product]\r\nVersion: v3.1\r\n", "v3.1"},
        ReadCase{"section without label", "UPDATE-TEXT-V1\r\n[Product]\r\nName: x\r\n", ""},
        ReadCase{"line feeds only", "UPDATE-TEXT-V1\r\n[Product]\nVersion: v3.2\nNext: 1\r\n", "v3.2"},
        ReadCase{"carriage returns only", "UPDATE-TEXT-V1\r\n[Product]\rVersion: v3.2\rNext: 1", "v3.2"},
        ReadCase{"value at the end of the text", "UPDATE-TEXT-V1\r\n[Product]\r\nVersion:\t v3.3", "v3.3"},
        ReadCase{"trailing blanks and tabs dropped", "UPDATE-TEXT-V1\r\n[Product]\r\nVersion: v3.4 \t \r\n", "v3.4"},
        ReadCase{"blank value", "UPDATE-TEXT-V1\r\n[Product]\r\nVersion:   \r\n", ""},
        ReadCase{"31 characters stored", "UPDATE-TEXT-V1\r\n[Product]\r\nVersion: " + k31 + "\r\n", k31},
        ReadCase{"32 characters refused", "UPDATE-TEXT-V1\r\n[Product]\r\nVersion: " + k32 + "\r\n", ""},
        ReadCase{"trailing blanks count toward the limit", "UPDATE-TEXT-V1\r\n[Product]\r\nVersion: " + k31 + " \r\n",
                 ""},
        ReadCase{"zero byte inside the text", std::string("UPDATE-TEXT-V1\r\n\0[Product]\r\nVersion: v3.6\r\n", 43),
                 "v3.6"}),
    CaseName<ReadCase>);

TEST(ExtractLabelValue, ReadsNothingBeyondTheTextsLength) {
  // The view ends inside the value; the bytes after it must not be taken in.
  const std::string text = "Version: v3.7-and-more";
  // The first 13 characters are "Version: v3.7": nine up to the value and four of the value
  // itself.
  EXPECT_EQ(ExtractLabelValue(std::string_view(text).substr(0, 13), 0, "Version:", 32), "v3.7");
}

TEST(ExtractLabelValue, SearchesFromTheStartPosition) {
  const std::string text = "Version: a\r\nVersion: b\r\n";
  // Starting at 1 cuts the V off the first label, so the next whole label is the one at position
  // 12.
  EXPECT_EQ(ExtractLabelValue(text, 1, "Version:", 32), "b");
  // A start beyond the end must give an empty value; string_view's own substr would throw for such
  // a position.
  EXPECT_EQ(ExtractLabelValue(text, text.size() + 1, "Version:", 32), "");
}

}  // namespace
