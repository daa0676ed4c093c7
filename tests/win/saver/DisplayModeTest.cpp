// The display mode switch against Wine's real display: switching to the
// display's own mode, restoring it, and a failed switch, each leaving the
// display as it was.

#include <windows.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "saver/DisplayMode.h"
#include "saver/DisplayModeSystem.h"

namespace {

// The display's mode as the system and the screen metrics report it.
struct ScreenState {
  DisplayModeRecord mode;
  int screenWidth = 0;
  int screenHeight = 0;

  bool operator==(const ScreenState&) const = default;
};

ScreenState CurrentScreen() {
  DEVMODEA dm{};
  dm.dmSize = sizeof dm;
  ScreenState state;
  if (EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &dm)) {
    state.mode = {static_cast<int>(dm.dmPelsWidth), static_cast<int>(dm.dmPelsHeight),
                  static_cast<int>(dm.dmBitsPerPel), static_cast<int>(dm.dmDisplayFrequency)};
  }
  state.screenWidth = GetSystemMetrics(SM_CXSCREEN);
  state.screenHeight = GetSystemMetrics(SM_CYSCREEN);
  return state;
}

std::string Describe(const DisplayModeRecord& m) {
  return std::to_string(m.width) + "x" + std::to_string(m.height) + "x" + std::to_string(m.bitsPerPixel) + " " +
         std::to_string(m.refreshRate) + "Hz";
}

// The system's display with the failure report kept instead of shown.
class QuietDisplay : public SystemDisplay {
 public:
  void ReportFailure(const std::string& text) override { reports.push_back(text); }
  std::vector<std::string> reports;
};

class DisplayModeOnWine : public ::testing::Test {
 protected:
  void SetUp() override {
    before_ = CurrentScreen();
    ASSERT_GT(before_.mode.width, 0);
  }
  void TearDown() override {
    ChangeDisplaySettingsA(nullptr, 0);
    EXPECT_EQ(CurrentScreen(), before_) << "the display was left changed";
  }
  ScreenState before_;
};

// Wine lists the display's own size and depth with a refresh rate of 0, while
// the current settings name the real rate; the entry to switch to is the
// listed one. On Xvfb, Wine's driver refuses every change, the display's own
// mode included: then the switch must report that and change nothing.
TEST_F(DisplayModeOnWine, SwitchingToTheOwnModeLeavesTheDisplayAsItWas) {
  const DisplayModeRecord& own = before_.mode;
  QuietDisplay display;
  DisplayModeRecord listed;
  int index = 0;
  for (; display.ReadMode(index, listed); ++index) {
    if (listed.width == own.width && listed.height == own.height && listed.bitsPerPixel == own.bitsPerPixel) break;
  }
  ASSERT_EQ(listed.width, own.width) << "the own size and depth is not listed";
  DEVMODEA record{};
  record.dmSize = sizeof record;
  ASSERT_TRUE(EnumDisplaySettingsA(nullptr, static_cast<DWORD>(index), &record));
  const LONG driverAnswer = ChangeDisplaySettingsA(&record, CDS_FULLSCREEN);
  std::printf("own mode %s, listed as %s; the driver answers %ld\n", Describe(own).c_str(), Describe(listed).c_str(),
              driverAnswer);

  const bool switched =
      SwitchDisplayModeOn(display, listed.width, listed.height, listed.bitsPerPixel, listed.refreshRate);
  if (driverAnswer == DISP_CHANGE_SUCCESSFUL) {
    EXPECT_TRUE(switched);
    EXPECT_TRUE(display.reports.empty());
  } else {
    EXPECT_FALSE(switched);
    ASSERT_EQ(display.reports.size(), 1u);
    EXPECT_EQ(display.reports[0], DisplayModeFailureText(driverAnswer, listed));
  }
  EXPECT_EQ(CurrentScreen(), before_);
  EXPECT_TRUE(SwitchDisplayMode(0, 0, 0, 0));
  EXPECT_EQ(CurrentScreen(), before_);
}

TEST_F(DisplayModeOnWine, ModeNotOfferedIsReportedAndChangesNothing) {
  QuietDisplay display;
  EXPECT_FALSE(SwitchDisplayModeOn(display, 123, 45, 8, 7));
  ASSERT_EQ(display.reports.size(), 1u);
  EXPECT_EQ(display.reports[0], "The video mode 123x45x8 7Hz is not supported\n");
  EXPECT_EQ(CurrentScreen(), before_);
}

// The first few modes Wine offers: whatever the driver does with them, a
// switch and a restore leave the display's own mode.
TEST_F(DisplayModeOnWine, OfferedModesEndInTheOwnMode) {
  QuietDisplay display;
  std::vector<DisplayModeRecord> modes;
  DisplayModeRecord mode;
  for (int i = 0; display.ReadMode(i, mode); ++i) modes.push_back(mode);
  std::printf("Wine offers %zu display modes; own mode %s\n", modes.size(), Describe(before_.mode).c_str());
  int tried = 0;
  for (const DisplayModeRecord& m : modes) {
    if (tried >= 3) break;
    ++tried;
    const bool switched = SwitchDisplayModeOn(display, m.width, m.height, m.bitsPerPixel, m.refreshRate);
    const ScreenState during = CurrentScreen();
    std::printf("switch to %s: %s, display then %s (%dx%d)%s", Describe(m).c_str(), switched ? "done" : "refused",
                Describe(during.mode).c_str(), during.screenWidth, during.screenHeight,
                display.reports.empty() ? "\n" : (", report: " + display.reports.back()).c_str());
    if (!switched) {
      EXPECT_EQ(during, before_);
    }
    EXPECT_TRUE(SwitchDisplayModeOn(display, 0, 0, 0, 0));
    EXPECT_EQ(CurrentScreen(), before_);
    display.reports.clear();
  }
}

}  // namespace
