// Several monitors' viewports in one window, drawn with GLX: each monitor's
// own rain, the first monitor's the same as a lone scene of the run's seed,
// and one frame counted per picture of the window however many monitors.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "effect/MonitorScenes.h"
#include "support/FakeClock.h"
#include "support/LinkedArt.h"
#include "support/x11/OffscreenGL.h"
#include "support/x11/PrivateDisplay.h"

#include "SceneFrames.h"

namespace {

constexpr int kMonitorWidth = 240, kHeight = 180;
constexpr std::uint32_t kSeed = 20261225;
// Two monitors side by side, as a window over both sees them.
const std::vector<Viewport> kTwoMonitors = {{0, 0, kMonitorWidth, kHeight}, {kMonitorWidth, 0, kMonitorWidth, kHeight}};

class MonitorScenesDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(display_.Name().empty()) << "no Xvfb";
    ASSERT_TRUE(gl_.IsCurrent()) << "no GLX pbuffer context";
    UpdateColorVectors(options_, colors_);
    assets_.LoadMessage(options_, Utf8OnlyMessageSystem());
    ASSERT_EQ(assets_.Load(GroupOfCharacterSet(options_.characterSet)), S_OK);
    assets_.PrepareContext(colors_);
  }

  void Frames(MonitorScenes& scenes, int count, const FrameOverlays& overlays = {}) {
    DrawFrames(scenes, assets_, clock_, count, overlays);
  }

  // The pixels of one monitor's half of the window, R G B A, bottom row first.
  std::vector<std::uint8_t> Half(const std::vector<std::uint8_t>& window, int monitor) const {
    std::vector<std::uint8_t> half;
    const std::size_t rowBytes = static_cast<std::size_t>(kMonitorWidth) * 4;
    for (int y = 0; y < kHeight; ++y) {
      const auto* row = &window[static_cast<std::size_t>((y * 2 * kMonitorWidth + monitor * kMonitorWidth) * 4)];
      half.insert(half.end(), row, row + rowBytes);
    }
    return half;
  }

  static double DifferingShare(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.size(); i += 4) differing += std::memcmp(&a[i], &b[i], 3) != 0 ? 1 : 0;
    return static_cast<double>(differing) / static_cast<double>(a.size() / 4);
  }

  PrivateDisplay display_{64, 64};
  OffscreenGL gl_{display_.Name().c_str(), 2 * kMonitorWidth, kHeight};
  LinkedArt art_;
  FakeClock clock_;
  EffectOptions options_;
  ColorVectors colors_{};
  SceneAssets assets_{art_.Source()};
};

// The first monitor draws what a single monitor of the run's seed draws, to
// the pixel; the second shows rain of its own, not the same picture again.
TEST_F(MonitorScenesDraw, EachMonitorShowsRainOfItsOwn) {
  auto draw = [&](const std::vector<Viewport>& viewports) {
    FakeClock clock;
    MonitorScenes scenes(options_, colors_, clock, assets_);
    EXPECT_EQ(scenes.Build(kSeed), S_OK);
    EXPECT_EQ(scenes.Fit(viewports), S_OK);
    EXPECT_EQ(scenes.Count(), viewports.size());
    clock.AdvanceSeconds(9.0);
    DrawFrames(scenes, assets_, clock, 60);
    return gl_.Pixels();
  };
  const std::vector<std::uint8_t> alone = draw({kTwoMonitors[0]});
  const std::vector<std::uint8_t> both = draw(kTwoMonitors);
  EXPECT_EQ(Half(both, 0), Half(alone, 0));
  EXPECT_GT(DifferingShare(Half(both, 0), Half(both, 1)), 0.02);
}

// Noise dots and falling lines live in each monitor's own pixels.
TEST_F(MonitorScenesDraw, LinesFallInTheirOwnMonitorsPixels) {
  MonitorScenes scenes(options_, colors_, clock_, assets_);
  ASSERT_EQ(scenes.Build(kSeed), S_OK);
  ASSERT_EQ(scenes.Fit({{0, 0, 400, 300}, {400, 0, 100, 200}}), S_OK);
  EXPECT_EQ(scenes.Scene(1).Width(), 100);
  EXPECT_EQ(scenes.Scene(1).Height(), 200);
  EXPECT_EQ(scenes.Scene(0).Lines().MaxLines(), 12);
  EXPECT_EQ(scenes.Scene(1).Lines().MaxLines(), 2);
  for (int i = 0; i < 40; ++i) scenes.Advance(kFrameSeconds);
  for (const RainLine& line : scenes.Scene(1).Lines().Lines()) {
    EXPECT_LT(line.position.x, 100.0f);
    EXPECT_LE(line.position.y, 200.0f);
  }
  scenes.ClearViewports();
  EXPECT_EQ(scenes.Scene(1).Width(), 0);
  EXPECT_EQ(scenes.Count(), 2u);  // kept for the next context
}

// 30 pictures a second over two monitors are 30 frames a second, not 60 (the
// count may take in the picture that ends the second: 31 or 32).
TEST_F(MonitorScenesDraw, FrameRateCountsEachPictureOnce) {
  MonitorScenes scenes(options_, colors_, clock_, assets_);
  ASSERT_EQ(scenes.Build(kSeed), S_OK);
  ASSERT_EQ(scenes.Fit(kTwoMonitors), S_OK);
  FrameOverlays overlays;
  overlays.showFrameRate = true;
  Frames(scenes, 45, overlays);
  EXPECT_GE(scenes.FramesPerSecond(), 30);
  EXPECT_LE(scenes.FramesPerSecond(), 32);
  Frames(scenes, 1);  // overlay off: nothing counted or shown
  EXPECT_EQ(scenes.FramesPerSecond(), 0);
}

// Monitors come and go: a new one gets a scene of its own, built from the
// run's seed; before the run's seed there is nothing to build from.
TEST_F(MonitorScenesDraw, NewMonitorsGetScenesOnceBuilt) {
  MonitorScenes scenes(options_, colors_, clock_, assets_);
  EXPECT_EQ(scenes.Fit(kTwoMonitors), S_OK);
  EXPECT_EQ(scenes.Count(), 1u);
  ASSERT_EQ(scenes.Build(kSeed), S_OK);
  ASSERT_EQ(scenes.Fit(kTwoMonitors), S_OK);
  EXPECT_EQ(scenes.Count(), 2u);
  ASSERT_EQ(scenes.Fit({kTwoMonitors[0]}), S_OK);
  EXPECT_EQ(scenes.Count(), 1u);
  EXPECT_EQ(scenes.Fit({}), S_OK);
  EXPECT_EQ(scenes.Count(), 1u);
  EXPECT_NE(MonitorSeed(kSeed, 1), MonitorSeed(kSeed, 0));
  EXPECT_EQ(MonitorSeed(kSeed, 0), kSeed);
}

}  // namespace
