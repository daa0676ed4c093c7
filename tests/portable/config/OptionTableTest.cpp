// Defaults and look-ups of an option table over a small option struct.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "config/OptionTable.h"

namespace {

struct SmallOptions {
  std::int32_t flag{};
  std::uint32_t color{};
  float speed{};
  char word[6]{};
  char empty[4]{};
};

std::string LongWord() { return "overlong"; }

constexpr StoredOption kSmallTable[] = {
    DRZ_NUMBER_OPTION(3, SmallOptions, flag, -7, CheckBoxControl(40)),
    DRZ_NUMBER_OPTION(4, SmallOptions, color, 0xFFFFFFFFu, SwatchControl(41)),
    DRZ_NUMBER_OPTION(9, SmallOptions, speed, 0.25, kNoControl),
    DRZ_TEXT_OPTION(1, SmallOptions, word, LongWord, kNoControl),
    DRZ_TEXT_OPTION(2, SmallOptions, empty, nullptr, kNoControl),
};

TEST(OptionTable, KindAndCapacityComeFromTheField) {
  EXPECT_EQ(kSmallTable[0].kind, OptionKind::Integer);
  EXPECT_EQ(kSmallTable[1].kind, OptionKind::Integer);
  EXPECT_EQ(kSmallTable[2].kind, OptionKind::Float);
  EXPECT_EQ(kSmallTable[3].kind, OptionKind::Text);
  EXPECT_EQ(kSmallTable[3].capacity, 6);
}

TEST(OptionTable, DefaultsFillEveryFieldAndCutTextsToTheirCapacity) {
  SmallOptions options;
  options.empty[0] = 'x';
  ApplyOptionDefaults(kSmallTable, &options);
  EXPECT_EQ(options.flag, -7);
  EXPECT_EQ(options.color, 0xFFFFFFFFu);  // the top bit survives the step through a signed field
  EXPECT_EQ(options.speed, 0.25f);
  EXPECT_STREQ(options.word, "overl");
  EXPECT_STREQ(options.empty, "");
}

TEST(OptionTable, FieldsAreReachedOnlyThroughTheirKind) {
  SmallOptions options;
  EXPECT_EQ(IntegerField(kSmallTable[0], &options), &options.flag);
  EXPECT_EQ(FloatField(kSmallTable[0], &options), nullptr);
  EXPECT_EQ(FloatField(kSmallTable[2], &options), &options.speed);
  EXPECT_EQ(TextField(kSmallTable[3], &options), options.word);
  EXPECT_EQ(IntegerField(kSmallTable[3], &options), nullptr);
}

TEST(OptionTable, LookUpByControlAndByName) {
  EXPECT_EQ(OptionOfControl(kSmallTable, 41), &kSmallTable[1]);
  EXPECT_EQ(OptionOfControl(kSmallTable, 0), nullptr);  // 0 means no control, never a match
  EXPECT_EQ(OptionOfControl(kSmallTable, 42), nullptr);
  EXPECT_EQ(KindOfControl(kSmallTable, 41), ControlKind::Swatch);
  EXPECT_EQ(KindOfControl(kSmallTable, 42), ControlKind::Unbound);
  EXPECT_EQ(OptionNamed(kSmallTable, "speed"), &kSmallTable[2]);
  EXPECT_EQ(OptionNamed(kSmallTable, "spee"), nullptr);
}

}  // namespace
