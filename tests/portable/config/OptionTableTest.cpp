// Defaults, ranges and look-ups of an option table over a small option
// struct, and of a page's control bindings over its rows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "config/ControlBinding.h"
#include "config/OptionTable.h"
#include "support/CaseName.h"

namespace {

// One field for each case the table has to handle: signed and unsigned integers, floats, and
// character arrays of different sizes.
struct SmallOptions {
  std::int32_t flag{};
  std::uint32_t color{};
  float speed{};
  char word[6]{};
  char empty[4]{};
  float spare{};
};

// Text defaults come from a function. Its eight characters are more than word can hold, so the
// default has to be cut.
std::string LongWord() { return "overlong"; }

// The tests address rows by position, so a new row belongs at the end. A row with kNotStored in
// its first place has a field and a default but does not count as stored. Being constexpr, the
// table can also be searched while compiling.
constexpr OptionRow kSmallTable[] = {
    DRZ_NUMBER_OPTION(3, SmallOptions, flag, -7).Labeled("A flag"),
    DRZ_NUMBER_OPTION(4, SmallOptions, color, 0xFFFFFFFFu),
    DRZ_NUMBER_OPTION(9, SmallOptions, speed, 0.25).Within(-1.5, 2),
    DRZ_TEXT_OPTION(1, SmallOptions, word, LongWord),
    DRZ_TEXT_OPTION(kNotStored, SmallOptions, empty, nullptr),
    DRZ_NUMBER_OPTION(2, SmallOptions, spare, 0),
};

// Each binding keeps the address of its table row. Id 42 is left free on purpose, as the look-ups
// below need an id that is bound to nothing.
constexpr ControlBinding kSmallPage[] = {
    CheckBoxControl(kSmallTable[0], 40),
    SwatchControl(kSmallTable[1], 41),
    SliderControl(kSmallTable[2], 43, 44, 10.0f),
};

TEST(OptionTable, KindAndCapacityComeFromTheField) {
  EXPECT_EQ(kSmallTable[0].kind, OptionKind::Integer);
  EXPECT_EQ(kSmallTable[1].kind, OptionKind::Integer);
  EXPECT_EQ(kSmallTable[2].kind, OptionKind::Float);
  EXPECT_EQ(kSmallTable[3].kind, OptionKind::Text);
  // The capacity is the size of the whole array, so it includes the terminator.
  EXPECT_EQ(kSmallTable[3].capacity, 6);
}

TEST(OptionTable, DefaultsFillEveryFieldAndCutTextsToTheirCapacity) {
  SmallOptions options;
  // The row for this field has no default text. The leftover character shows that such a field is
  // emptied and not skipped.
  options.empty[0] = 'x';
  ApplyOptionDefaults(kSmallTable, &options);
  EXPECT_EQ(options.flag, -7);
  EXPECT_EQ(options.color, 0xFFFFFFFFu);  // the top bit survives the step through a signed field
  EXPECT_EQ(options.speed, 0.25f);
  // Capacity 6 leaves five characters and the terminator.
  EXPECT_STREQ(options.word, "overl");
  EXPECT_STREQ(options.empty, "");
}

// Each accessor returns the address of the field inside the given struct, or null when the row is
// of another kind. A caller must check for null before using a row whose kind it does not know.
TEST(OptionTable, FieldsAreReachedOnlyThroughTheirKind) {
  SmallOptions options;
  EXPECT_EQ(IntegerField(kSmallTable[0], &options), &options.flag);
  EXPECT_EQ(FloatField(kSmallTable[0], &options), nullptr);
  EXPECT_EQ(FloatField(kSmallTable[2], &options), &options.speed);
  EXPECT_EQ(TextField(kSmallTable[3], &options), options.word);
  EXPECT_EQ(IntegerField(kSmallTable[3], &options), nullptr);
}

TEST(OptionTable, RowsCarryTheirWordsAndRangeOnlyWhereGiven) {
  EXPECT_STREQ(kSmallTable[0].label, "A flag");
  EXPECT_EQ(kSmallTable[1].label, nullptr);
  ASSERT_TRUE(kSmallTable[2].range.has_value());
  EXPECT_EQ(kSmallTable[2].range->low, -1.5);
  EXPECT_EQ(kSmallTable[2].range->high, 2.0);
  // Without Within a row has no range at all, which differs from a range of 0 to 0.
  EXPECT_FALSE(kSmallTable[5].range.has_value());
  EXPECT_TRUE(IsStored(kSmallTable[3]));
  EXPECT_FALSE(IsStored(kSmallTable[4]));
}

struct FitCase {
  const char* name;
  std::size_t row;  // in kSmallTable
  float value;
  bool fits;
};
DRZ_PRINT_CASE_BY_NAME(FitCase)

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Both ends belong to the range, and nextafter supplies the closest float outside each end.
// Not-a-number needs a check of its own: it compares false with both limits, so a test for "below
// low or above high" would let it through. A row without a range still demands a finite value.
const FitCase kFitCases[] = {
    {"inside the range", 2, 0.5f, true},
    {"at the low end", 2, -1.5f, true},
    {"at the high end", 2, 2.0f, true},
    {"just below the range", 2, std::nextafter(-1.5f, -2.0f), false},
    {"just above the range", 2, std::nextafter(2.0f, 3.0f), false},
    {"not a number in a range", 2, kNaN, false},
    {"anything finite without a range", 5, -1e30f, true},
    {"not a number without a range", 5, kNaN, false},
    {"infinity without a range", 5, kInfinity, false},
};

class FloatFits : public ::testing::TestWithParam<FitCase> {};

TEST_P(FloatFits, WhenFiniteAndInsideTheRowsRange) {
  const FitCase& c = GetParam();
  EXPECT_EQ(FloatFitsOption(kSmallTable[c.row], c.value), c.fits);
}
INSTANTIATE_TEST_SUITE_P(SmallTable, FloatFits, ::testing::ValuesIn(kFitCases), CaseName<FitCase>);

TEST(OptionTable, RowsAreFoundByTheirFieldWhileCompiling) {
  // Declaring the pointers constexpr forces the search to run in the compiler. That works because
  // the table has static storage, so the addresses of its rows are constants.
  constexpr const OptionRow* speed = &RowOfField(kSmallTable, offsetof(SmallOptions, speed));
  constexpr const OptionRow* spare = &RowOfField(kSmallTable, offsetof(SmallOptions, spare));
  EXPECT_EQ(speed, &kSmallTable[2]);
  EXPECT_EQ(spare, &kSmallTable[5]);
}

TEST(ControlBinding, LookUpByControl) {
  // The look-up returns the binding inside the page array, not a copy, so addresses can be
  // compared.
  EXPECT_EQ(BindingOfControl(kSmallPage, 41), &kSmallPage[1]);
  EXPECT_EQ(BindingOfControl(kSmallPage, 41)->option, &kSmallTable[1]);
  EXPECT_EQ(BindingOfControl(kSmallPage, 0), nullptr);  // 0 is no control, never a match
  EXPECT_EQ(BindingOfControl(kSmallPage, 42), nullptr);
  EXPECT_EQ(BindingOfControl(kSmallPage, 44), nullptr);  // a slider's value text is not bound itself
  EXPECT_EQ(KindOfControl(kSmallPage, 41), ControlKind::Swatch);
  EXPECT_EQ(KindOfControl(kSmallPage, 43), ControlKind::Slider);
  EXPECT_EQ(KindOfControl(kSmallPage, 42), ControlKind::Unbound);
}

// The callback receives control ids. The check box 40 is of neither kind asked for, and 44 is
// missing because only the slider's own id is bound.
TEST(ControlBinding, VisitsTheControlsOfOneKindInOrder) {
  std::string visited;
  ForEachControlOf(kSmallPage, ControlKind::Swatch, [&](int id) { visited += std::to_string(id) + " "; });
  ForEachControlOf(kSmallPage, ControlKind::Slider, [&](int id) { visited += std::to_string(id) + " "; });
  EXPECT_EQ(visited, "41 43 ");
}

}  // namespace
