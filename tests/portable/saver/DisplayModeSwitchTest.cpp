/*
 * Checks the order in which a display mode change is tried, against a fake display that records
 * every call. SwitchDisplayModeOn restores the display's own mode for a zero size or depth;
 * otherwise it reads the offered modes until one matches the request. It then asks for the full
 * record, for size with depth, and last for depth and size one after the other, stopping once the
 * mode is set. When nothing works, one text made from the last result is reported. The changes
 * carry only a field mask, so they act on the mode the device read last.
 */
#include "saver/DisplayModeSwitch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/CaseName.h"

namespace {

using namespace DisplayModeFields;
using Mode = DisplayModeRecord;

// A display with a list of modes and a driver rule that decides, for the
// record and the field mask of a change, what the change returns. It keeps
// the mode it runs and every call it receives.
class FakeDisplay : public DisplayModeDevice {
 public:
  using DriverRule = std::function<std::int32_t(const Mode& record, std::uint32_t fields)>;

  FakeDisplay(std::vector<Mode> modes, Mode own, DriverRule rule)
      : current(own), modes_(std::move(modes)), own_(own), rule_(std::move(rule)) {}

  // Returning false ends the list, and it leaves record_ at the last mode that was read.
  bool ReadMode(int index, Mode& mode) override {
    ++reads;
    if (index < 0 || index >= static_cast<int>(modes_.size())) return false;
    // Kept because ChangeToRecord receives no mode, only the mask of fields to take from this one.
    record_ = modes_[static_cast<std::size_t>(index)];
    mode = record_;
    return true;
  }
  std::int32_t ChangeToRecord(std::uint32_t fields) override {
    changes.push_back(fields);
    const std::int32_t result = rule_(record_, fields);
    // A refused change leaves the current mode as it was, so a test can tell an attempt from an
    // effect.
    if (result != DisplayChangeResult::kSuccessful) return result;
    // The refresh rate is taken over only with the full record. The narrower masks leave it at the
    // display's present value.
    const bool all = fields == kRecordFields;
    if (all || (fields & kPelsWidth)) current.width = record_.width;
    if (all || (fields & kPelsHeight)) current.height = record_.height;
    if (all || (fields & kBitsPerPel)) current.bitsPerPixel = record_.bitsPerPixel;
    if (all) current.refreshRate = record_.refreshRate;
    return result;
  }
  void RestoreMode() override {
    ++restores;
    // Goes back to the mode given at construction, however many partial changes came before.
    current = own_;
  }
  void ReportFailure(const std::string& text) override { reports.push_back(text); }

  Mode current;
  int reads = 0;
  int restores = 0;
  std::vector<std::uint32_t> changes;
  std::vector<std::string> reports;

 private:
  std::vector<Mode> modes_;
  // Stays fixed while current changes, so that RestoreMode has something to return to.
  Mode own_;
  Mode record_;
  DriverRule rule_;
};

const Mode kOwn{1024, 768, 32, 60};
// 800 x 600 is listed twice with different depth and refresh rate, so size alone does not pick an
// entry.
const std::vector<Mode> kModes = {{640, 480, 16, 60}, {800, 600, 16, 60}, {800, 600, 32, 75}, kOwn};

std::int32_t AcceptAll(const Mode&, std::uint32_t) { return DisplayChangeResult::kSuccessful; }

// Accepts only the listed field masks; every other change gets `refusal`.
FakeDisplay::DriverRule AcceptOnly(std::vector<std::uint32_t> accepted, std::int32_t refusal) {
  // The list and the refusal are captured by copy, because the rule is called long after this
  // function has returned.
  return [accepted, refusal](const Mode&, std::uint32_t fields) {
    for (std::uint32_t mask : accepted) {
      if (mask == fields) return DisplayChangeResult::kSuccessful;
    }
    return refusal;
  };
}

// Each request but the first has a single zero, which shows that width, height or depth alone is
// enough to ask for a restore.
TEST(DisplayModeSwitch, ZeroSizeOrDepthRestoresWithoutEnumerating) {
  const Mode requests[] = {{0, 0, 0, 0}, {0, 600, 16, 60}, {800, 0, 16, 60}, {800, 600, 0, 60}};
  for (const Mode& r : requests) {
    FakeDisplay display(kModes, kOwn, AcceptAll);
    EXPECT_TRUE(SwitchDisplayModeOn(display, r.width, r.height, r.bitsPerPixel, r.refreshRate));
    EXPECT_EQ(display.restores, 1);
    EXPECT_EQ(display.reads, 0);
    EXPECT_TRUE(display.changes.empty());
  }
}

// A zero rate is compared like any other number, so it matches the entry whose rate is 0.
TEST(DisplayModeSwitch, ZeroRefreshRateAloneIsNoRestore) {
  const std::vector<Mode> modes = {{800, 600, 16, 0}};
  FakeDisplay display(modes, kOwn, AcceptAll);
  EXPECT_TRUE(SwitchDisplayModeOn(display, 800, 600, 16, 0));
  EXPECT_EQ(display.restores, 0);
  EXPECT_EQ(display.current, (Mode{800, 600, 16, 0}));
}

TEST(DisplayModeSwitch, OfferedModeTakesOneSwitch) {
  FakeDisplay display(kModes, kOwn, AcceptAll);
  EXPECT_TRUE(SwitchDisplayModeOn(display, 800, 600, 16, 60));
  EXPECT_EQ(display.changes, std::vector<std::uint32_t>{kRecordFields});
  EXPECT_EQ(display.current, (Mode{800, 600, 16, 60}));
  EXPECT_TRUE(display.reports.empty());
}

// The matched entry has 75 Hz, but the second attempt leaves the rate out, so the display keeps
// the 60 Hz of its own mode.
TEST(DisplayModeSwitch, DriverRefusingTheFullRecordTakesSizeAndDepth) {
  FakeDisplay display(kModes, kOwn, AcceptOnly({kSizeAndDepth}, DisplayChangeResult::kBadMode));
  EXPECT_TRUE(SwitchDisplayModeOn(display, 800, 600, 32, 75));
  EXPECT_EQ(display.changes, (std::vector<std::uint32_t>{kRecordFields, kSizeAndDepth}));
  EXPECT_EQ(display.current, (Mode{800, 600, 32, 60}));  // the refresh rate stays the display's
  EXPECT_TRUE(display.reports.empty());
}

// Here depth and size are each accepted only alone, so the mode is reached in two changes:
// 1024x768x16 first, then 640x480x16.
TEST(DisplayModeSwitch, DepthThenSize) {
  FakeDisplay display(kModes, kOwn, AcceptOnly({kBitsPerPel, kSize}, DisplayChangeResult::kFailed));
  EXPECT_TRUE(SwitchDisplayModeOn(display, 640, 480, 16, 60));
  EXPECT_EQ(display.changes, (std::vector<std::uint32_t>{kRecordFields, kSizeAndDepth, kBitsPerPel, kSize}));
  EXPECT_EQ(display.current, (Mode{640, 480, 16, 60}));
  EXPECT_EQ(display.restores, 0);
  EXPECT_TRUE(display.reports.empty());
}

// The accepted depth change has already put the display at 1024x768x16 when the size is refused,
// so leaving without a restore would strand it in a mode nobody asked for.
TEST(DisplayModeSwitch, SizeRefusedAfterDepthRestoresTheDisplayAndReports) {
  FakeDisplay display(kModes, kOwn, AcceptOnly({kBitsPerPel}, DisplayChangeResult::kRestart));
  EXPECT_FALSE(SwitchDisplayModeOn(display, 800, 600, 16, 60));
  EXPECT_EQ(display.changes, (std::vector<std::uint32_t>{kRecordFields, kSizeAndDepth, kBitsPerPel, kSize}));
  EXPECT_EQ(display.restores, 1);
  EXPECT_EQ(display.current, kOwn);
  ASSERT_EQ(display.reports.size(), 1u);
  EXPECT_EQ(display.reports[0], "You must change your video mode to 800x600x16 60Hz and then restart\n");
}

// With the depth refused, size alone is not tried, hence three changes and not four. The report
// carries the third result: the first two would have given the "not supported" text.
TEST(DisplayModeSwitch, DepthRefusedReportsTheLastResultAndChangesNothing) {
  // Counts the changes across calls of the rule, which holds it by reference; it is declared
  // before the display so that it outlives it.
  int attempt = 0;
  // The last attempt, depth alone, fails with a result of its own.
  FakeDisplay display(kModes, kOwn, [&attempt](const Mode&, std::uint32_t) {
    return ++attempt < 3 ? DisplayChangeResult::kBadMode : DisplayChangeResult::kFailed;
  });
  EXPECT_FALSE(SwitchDisplayModeOn(display, 800, 600, 32, 75));
  EXPECT_EQ(display.changes, (std::vector<std::uint32_t>{kRecordFields, kSizeAndDepth, kBitsPerPel}));
  EXPECT_EQ(display.current, kOwn);
  ASSERT_EQ(display.reports.size(), 1u);
  EXPECT_EQ(display.reports[0], "Hardware failed to change to 800x600x32 75Hz\n");
}

// The request matches the first entry. If the search read on after the match, the device's record
// would become a later mode and the retries would ask for the wrong one.
TEST(DisplayModeSwitch, RetriesWorkOnTheMatchedEntry) {
  std::vector<Mode> records;
  FakeDisplay display(kModes, kOwn, [&records](const Mode& record, std::uint32_t) {
    records.push_back(record);
    return DisplayChangeResult::kBadMode;
  });
  EXPECT_FALSE(SwitchDisplayModeOn(display, 640, 480, 16, 60));
  ASSERT_EQ(records.size(), 3u);
  for (const Mode& record : records) EXPECT_EQ(record, (Mode{640, 480, 16, 60}));
  ASSERT_EQ(display.reports.size(), 1u);
  EXPECT_EQ(display.reports[0], "The video mode 640x480x16 60Hz is not supported\n");
}

// Size and depth match an entry but 85 Hz does not, so the refresh rate is part of the match and
// no nearest mode is taken.
TEST(DisplayModeSwitch, ModeNoLongerOfferedIsReportedWithoutSwitching) {
  FakeDisplay display(kModes, kOwn, AcceptAll);
  EXPECT_FALSE(SwitchDisplayModeOn(display, 800, 600, 16, 85));
  EXPECT_TRUE(display.changes.empty());
  EXPECT_EQ(display.current, kOwn);
  ASSERT_EQ(display.reports.size(), 1u);
  EXPECT_EQ(display.reports[0], "The video mode 800x600x16 85Hz is not supported\n");
}

TEST(DisplayModeSwitch, DisplayWithoutModesIsReported) {
  FakeDisplay display({}, kOwn, AcceptAll);
  // A negative width is not zero, so it leads to the search and not to a restore; the empty list
  // then ends in a report.
  EXPECT_FALSE(SwitchDisplayModeOn(display, -5, 600, 16, 60));
  EXPECT_TRUE(display.changes.empty());
  EXPECT_EQ(display.reports.size(), 1u);
}

struct ReportCase {
  const char* name;
  std::int32_t result;
  const char* text;
};

// The last two results have no text of their own and share the one for an unknown reason.
const ReportCase kReportCases[] = {
    {"restart", DisplayChangeResult::kRestart, "You must change your video mode to 1x2x3 4Hz and then restart\n"},
    {"bad mode", DisplayChangeResult::kBadMode, "The video mode 1x2x3 4Hz is not supported\n"},
    {"failed", DisplayChangeResult::kFailed, "Hardware failed to change to 1x2x3 4Hz\n"},
    {"bad parameter", -5, "Failed to change to 1x2x3 4Hz - unknown reason\n"},
    {"not updated", -3, "Failed to change to 1x2x3 4Hz - unknown reason\n"},
};

DRZ_PRINT_CASE_BY_NAME(ReportCase)

class ReportCases : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ReportCases, NamesTheModeTried) {
  // Four different digits make any swapped pair of fields show up in the text.
  EXPECT_EQ(DisplayModeFailureText(GetParam().result, Mode{1, 2, 3, 4}), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(All, ReportCases, ::testing::ValuesIn(kReportCases), CaseName<ReportCase>);

TEST(DisplayModeReport, ExtremeNumbersFit) {
  // The lowest 32-bit number is written as a subtraction because 2147483648 does not fit an int
  // before the minus sign is applied. With its sign it takes 11 characters, the longest a field
  // can need.
  EXPECT_EQ(DisplayModeFailureText(-2, Mode{-2147483647 - 1, 2147483647, -1, 0}),
            "The video mode -2147483648x2147483647x-1 0Hz is not supported\n");
}

}  // namespace
