// One frame of the stream model at a density (10,000 is the default):
// spawning, stepping, fading and dying of that many cells, then the sort. Run
// it on an optimised build: build/<tree>/bench/effect/effect_bench
#include <benchmark/benchmark.h>

#include "effect/GlyphStreams.h"

namespace {

void BM_UpdateCellsAtDensity(benchmark::State& state) {
  EffectOptions options;
  SetEffectDefaults(options);
  options.density = static_cast<std::int32_t>(state.range(0));
  ColorVectors colors{};
  UpdateColorVectors(options, colors);
  RandomGenerator random(2024);
  GlyphStreams streams(options, colors, random);
  streams.SetCameraDepth(CameraDepth(options.zoomSpeed));
  streams.BuildTables(40);

  constexpr float kFrame = 1.0f / 60.0f;
  // Reach the steady state first: the count climbs to the density and cells
  // die as fast as they are born.
  for (int i = 0; i < 2000; ++i) streams.UpdateCells(kFrame);

  for (auto _ : state) {
    streams.UpdateCells(kFrame);
    benchmark::DoNotOptimize(streams.Cells().Data());
  }
  state.counters["cells"] = static_cast<double>(streams.Cells().Length());
}
BENCHMARK(BM_UpdateCellsAtDensity)->Arg(1000)->Arg(3000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
