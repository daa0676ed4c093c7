#include "saver/MonitorViewports.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/CaseName.h"

namespace {

struct LayoutCase {
  const char* name;
  ScreenRect window;
  std::vector<ScreenRect> monitors;
  std::vector<Viewport> viewports;
};

DRZ_PRINT_CASE_BY_NAME(LayoutCase)

class MonitorViewportsOf : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MonitorViewportsOf, Desktop) {
  EXPECT_EQ(MonitorViewports(GetParam().window, GetParam().monitors), GetParam().viewports);
}

// Desktops as the system lists them: the window covers the virtual screen;
// the viewports count from the window's lower left corner.
INSTANTIATE_TEST_SUITE_P(
    MonitorViewports, MonitorViewportsOf,
    ::testing::Values(LayoutCase{"OneMonitor", {0, 0, 1024, 768}, {{0, 0, 1024, 768}}, {{0, 0, 1024, 768}}},
                      // 1280x1024 with a 1024x768 to its right, tops aligned: the second
                      // one's viewport stands on the window's bottom edge plus the gap.
                      LayoutCase{"SecondToTheRightShorter",
                                 {0, 0, 2304, 1024},
                                 {{0, 0, 1280, 1024}, {1280, 0, 2304, 768}},
                                 {{0, 0, 1280, 1024}, {1280, 256, 1024, 768}}},
                      // A monitor left of the primary has negative coordinates; listed
                      // first, it still comes after the primary.
                      LayoutCase{"SecondToTheLeftAtNegativeCoordinates",
                                 {-1920, 0, 1280, 1080},
                                 {{-1920, 0, 0, 1080}, {0, 0, 1280, 1024}},
                                 {{1920, 56, 1280, 1024}, {0, 0, 1920, 1080}}},
                      LayoutCase{"SecondAbove",
                                 {0, -768, 1280, 1024},
                                 {{0, 0, 1280, 1024}, {128, -768, 1152, 0}},
                                 {{0, 0, 1280, 1024}, {128, 1024, 1024, 768}}},
                      // A window smaller than the desktop (the display-mode switch gives
                      // the primary a smaller size) gets only what it overlaps.
                      LayoutCase{"WindowOverOnePartOnly",
                                 {0, 0, 800, 600},
                                 {{0, 0, 800, 600}, {1280, 0, 2304, 768}},
                                 {{0, 0, 800, 600}}},
                      LayoutCase{"MonitorPartlyOutsideIsClipped",
                                 {0, 0, 1500, 1024},
                                 {{0, 0, 1280, 1024}, {1280, 0, 2304, 768}},
                                 {{0, 0, 1280, 1024}, {1280, 256, 220, 768}}},
                      LayoutCase{"NoMonitorsListed", {0, 0, 640, 480}, {}, {{0, 0, 640, 480}}},
                      LayoutCase{"NoMonitorOverlapped", {0, 0, 640, 480}, {{5000, 0, 6000, 800}}, {{0, 0, 640, 480}}},
                      LayoutCase{"EmptyWindow", {0, 0, 0, 0}, {}, {}}),
    CaseName<LayoutCase>);

}  // namespace
