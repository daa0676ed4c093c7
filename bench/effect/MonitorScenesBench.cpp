// The model update of one frame for a window over one monitor and over two
// (1280 x 1024 and 1024 x 768), at the default density: what a second
// monitor's own rain adds to a frame. The pictures cost the same as before
// it had rain of its own, since every monitor's picture was drawn already.
#include <benchmark/benchmark.h>

#include <vector>

#include "assets/LinkedAssetSource.h"
#include "effect/MonitorScenes.h"
#include "saver/ClockSource.h"

namespace {

// A clock that never moves: the overlays' clocks are not what is measured.
class StillClock final : public ClockSource {
 public:
  bool QueryFrequency(std::int64_t& countsPerSecond) const override {
    countsPerSecond = 1000;
    return true;
  }
  bool QueryCounter(std::int64_t& count) const override {
    count = 0;
    return true;
  }
  std::uint32_t TickCount() const override { return 0; }
};

void BM_AdvanceMonitors(benchmark::State& state) {
  const std::vector<Viewport> desk = {{0, 0, 1280, 1024}, {1280, 256, 1024, 768}};
  const std::vector<Viewport> viewports(desk.begin(), desk.begin() + state.range(0));
  EffectOptions options;
  SetEffectDefaults(options);
  ColorVectors colors{};
  UpdateColorVectors(options, colors);
  const StillClock clock;
  const LinkedAssetSource noArt{std::span<const LinkedAsset>{}};
  SceneAssets assets(noArt);
  MonitorScenes scenes(options, colors, clock, assets);
  // No art is loaded: the model's cost does not depend on it.
  scenes.Build(2024);
  scenes.Fit(viewports);

  constexpr float kFrame = 1.0f / 60.0f;
  // The steady state first: every monitor's cells at the density.
  for (int i = 0; i < 2000; ++i) scenes.Advance(kFrame);

  for (auto _ : state) {
    scenes.Advance(kFrame);
    benchmark::DoNotOptimize(&scenes.Scene(0));
  }
  double cells = 0;
  for (std::size_t i = 0; i < scenes.Count(); ++i) cells += scenes.Scene(i).Streams().Cells().Length();
  state.counters["cells"] = cells;
}
BENCHMARK(BM_AdvanceMonitors)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
