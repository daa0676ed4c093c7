#pragma once
// The rain of a window that covers several monitors: one scene per monitor's
// viewport, each with streams of its own from a seed of its own, sized to
// its monitor's pixels, so that no monitor repeats another's picture at
// another size. The first monitor's scene takes the run's seed itself (a
// single monitor draws exactly what one scene of that seed draws); the
// others' seeds are derived from it, so a seeded run replays on every
// monitor. One picture of the window is counted as one frame of the
// frame-rate overlay however many monitors show it.
//
// Portable, on the thread of the current GL context: Build once per run
// (after the assets are loaded), Fit whenever the viewports may have
// changed, then Advance and Draw every frame.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "effect/GlyphRainScene.h"
#include "saver/MonitorViewports.h"

// The seed of a monitor's scene for the run's seed; monitor 0 keeps the run's.
std::uint32_t MonitorSeed(std::uint32_t runSeed, std::size_t monitor);

class MonitorScenes {
 public:
  // The scene of the first monitor exists from the start, unbuilt; all
  // arguments must outlive the object. Every scene held is a whole one.
  MonitorScenes(const EffectOptions& options, const ColorVectors& colors, const ClockSource& clock,
                SceneAssets& assets);
  MonitorScenes(const MonitorScenes&) = delete;
  MonitorScenes& operator=(const MonitorScenes&) = delete;

  // Builds the first monitor's scene anew from the run's seed and drops the
  // others (Fit builds them). E_OUTOFMEMORY.
  HRESULT Build(std::uint32_t runSeed);
  // One scene per viewport (at least one), each sized to its viewport; the
  // scenes of monitors not seen before are built, once Build has run.
  // E_OUTOFMEMORY when one cannot be (the monitors without a scene stay black).
  HRESULT Fit(const std::vector<Viewport>& viewports);

  // No viewports: every scene sized 0 x 0 (no context), none drawn; the
  // scenes are kept.
  void ClearViewports();

  void Advance(float dt);
  // Draws each monitor's scene into its viewport and leaves the first
  // viewport current. The frame-rate number is counted here, once.
  void Draw(FrameOverlays overlays);
  // Makes the viewport of that monitor current (and the scissor box, which
  // bounds the drawing to it while several monitors are drawn).
  void UseViewport(std::size_t monitor) const;

  // A probe told of each part of every scene's later frames; null for none.
  void SetProbe(FramePartProbe* probe);

  std::size_t Count() const { return scenes_.size(); }
  const GlyphRainScene& Scene(std::size_t monitor) const { return *scenes_[monitor]; }
  const std::vector<Viewport>& Viewports() const { return viewports_; }
  // The frames of the last full second, as the overlay shows them.
  std::int32_t FramesPerSecond() const { return framesPerSecond_; }

 private:
  std::unique_ptr<GlyphRainScene> NewScene() const;

  const EffectOptions& options_;
  const ColorVectors& colors_;
  const ClockSource& clock_;
  SceneAssets& assets_;
  std::optional<std::uint32_t> runSeed_;  // set by Build
  std::vector<std::unique_ptr<GlyphRainScene>> scenes_;
  std::vector<Viewport> viewports_;  // the first monitor's first
  FramePartProbe* probe_ = nullptr;  // given to every scene
  FrameRateCounter frameRate_;
  std::int32_t framesPerSecond_ = 0;
};
