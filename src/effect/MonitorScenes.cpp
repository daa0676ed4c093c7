/*
 * Runs one glyph rain scene per monitor viewport, all sharing the same options, colours, clock and
 * assets. Build seeds the first scene and drops the others; Fit then makes the missing ones from
 * the kept seed and sizes them, so with several monitors Fit has to follow each Build. Advance
 * steps every scene by the same dt, and Draw puts scene i into viewport i.
 */
#include "effect/MonitorScenes.h"

#include <algorithm>
#include <new>

#include "COMMON/ResultOf.h"
#include "assets/OpenGL.h"

namespace {
// Seeds of neighbouring monitors a fixed odd step apart (the golden ratio of
// 2^32): the generator's sequences from them share nothing visible.
constexpr std::uint32_t kMonitorSeedStep = 0x9E3779B9u;
}  // namespace

// Monitor 0 keeps the run's seed. The sum wraps modulo 2^32: run seed 1 gives monitor 2 the seed
// 0x3C6EF373.
std::uint32_t MonitorSeed(std::uint32_t runSeed, std::size_t monitor) {
  return runSeed + static_cast<std::uint32_t>(monitor) * kMonitorSeedStep;
}

MonitorScenes::MonitorScenes(const EffectOptions& options, const ColorVectors& colors, const ClockSource& clock,
                             SceneAssets& assets)
    : options_(options), colors_(colors), clock_(clock), assets_(assets), frameRate_(clock) {
  scenes_.push_back(std::make_unique<GlyphRainScene>(options, colors, clock, assets));
}

std::unique_ptr<GlyphRainScene> MonitorScenes::NewScene() const {
  std::unique_ptr<GlyphRainScene> scene(new (std::nothrow) GlyphRainScene(options_, colors_, clock_, assets_));
  if (scene) scene->SetProbe(probe_);
  return scene;
}

HRESULT MonitorScenes::Build(std::uint32_t runSeed) {
  scenes_.resize(1);
  runSeed_ = runSeed;
  return scenes_.front()->Build(runSeed);
}

HRESULT MonitorScenes::Fit(const std::vector<Viewport>& viewports) {
  return ResultOf([&] {
    viewports_ = viewports;
    // One scene stays even without viewports, since Build relies on scenes_.front().
    const std::size_t wanted = std::max<std::size_t>(1, viewports.size());
    if (scenes_.size() > wanted) scenes_.resize(wanted);
    HRESULT result = S_OK;
    // Without a seed from Build no scene is added; the current count is the new scene's monitor
    // number.
    while (runSeed_ && scenes_.size() < wanted) {
      std::unique_ptr<GlyphRainScene> scene = NewScene();
      result = scene ? scene->Build(MonitorSeed(*runSeed_, scenes_.size())) : E_OUTOFMEMORY;
      // The scenes built so far stay and are still sized below before the error is returned.
      if (FAILED(result)) break;
      scenes_.push_back(std::move(scene));
    }
    for (std::size_t i = 0; i < scenes_.size(); ++i) {
      if (i < viewports.size()) {
        scenes_[i]->Resize(viewports[i].width, viewports[i].height);
      } else {
        // Reached only by the first scene, when there are no viewports.
        scenes_[i]->Resize(0, 0);
      }
    }
    return result;
  });
}

void MonitorScenes::ClearViewports() {
  viewports_.clear();
  for (const std::unique_ptr<GlyphRainScene>& scene : scenes_) scene->Resize(0, 0);
}

void MonitorScenes::Advance(float dt) {
  for (const std::unique_ptr<GlyphRainScene>& scene : scenes_) scene->Advance(dt);
}

void MonitorScenes::Draw(FrameOverlays overlays) {
  // Counted once per frame, not per scene, so that extra monitors don't inflate the rate.
  framesPerSecond_ = overlays.showFrameRate ? frameRate_.Count() : 0;
  overlays.framesPerSecond = framesPerSecond_;
  const std::size_t shown = std::min(scenes_.size(), viewports_.size());
  // The viewport does not bound wide points and lines: a noise dot at one
  // monitor's edge would reach into its neighbour's first column.
  if (shown > 1) assets_.render.SetCapability(GL_SCISSOR_TEST, true);
  for (std::size_t i = 0; i < shown; ++i) {
    UseViewport(i);
    scenes_[i]->Draw(overlays);
  }
  if (shown > 1) {
    // Left on, the scissor would confine later clears to the last monitor's rectangle.
    assets_.render.SetCapability(GL_SCISSOR_TEST, false);
    UseViewport(0);
  }
}

void MonitorScenes::SetProbe(FramePartProbe* probe) {
  probe_ = probe;
  for (const std::unique_ptr<GlyphRainScene>& scene : scenes_) scene->SetProbe(probe);
}

void MonitorScenes::UseViewport(std::size_t monitor) const {
  if (monitor >= viewports_.size()) return;
  const Viewport& v = viewports_[monitor];
  assets_.render.SetViewport(v.x, v.y, v.width, v.height);
  assets_.render.SetScissor(v.x, v.y, v.width, v.height);
}
