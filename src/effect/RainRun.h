#pragma once
// The glyph rain of one window as every front end runs it: the art, one
// scene per monitor's viewport and the stopwatch between two steps. A step
// moves every scene on by the time since the last step and draws the
// window's picture, twice in the hallucinogenic mode (each picture fades the
// one before), each cleared first and presented by the front end.
//
// Portable, on the thread of the current GL context:
//   RainRun run(options, colors, clock, source, customSource, messageSystem);
//   run.LoadArt();  run.Start(seed);   // once per run
//   run.PrepareContext();              // on each new current context
//   run.Fit(viewports);                // and whenever they may have changed
//   every frame: run.Step(overlays, present);
//   run.ReleaseContext();              // before the context goes
// The options, colours, clock, sources and message system are read at every
// call and must outlive the run.

#include <cstdint>
#include <string>
#include <vector>

#include "assets/AssetSource.h"
#include "effect/ClockSeed.h"
#include "effect/CustomGlyphSource.h"
#include "effect/EffectOptions.h"
#include "effect/FramePartProbe.h"
#include "effect/GlyphRainScene.h"
#include "effect/MessageSystem.h"
#include "effect/MonitorScenes.h"
#include "effect/SceneAssets.h"
#include "saver/ClockSource.h"
#include "saver/MonitorViewports.h"
#include "saver/Stopwatch.h"

class RainRun {
 public:
  RainRun(const EffectOptions& options, const ColorVectors& colors, const ClockSource& clock, const AssetSource& source,
          const CustomGlyphSource& customSource, const MessageSystem& messageSystem);
  RainRun(const RainRun&) = delete;
  RainRun& operator=(const RainRun&) = delete;

  // The textures and meshes of the options' character set, from the source,
  // and the intro message's art; no context needed. As SceneAssets::Load.
  // The custom set's art is built from what the custom source finds; when it
  // cannot be, the set runs with the Matrix1 art and CustomArtError says why.
  HRESULT LoadArt();
  // What kept the custom set's own art from showing (NoError when it shows or
  // another set runs), and the characters its font lacks.
  CustomArtError CustomError() const { return customError_; }
  const std::u32string& MissingCharacters() const { return missingCharacters_; }
  // Builds the first monitor's scene from the seed, or from the clock's tick
  // count for kClockSeed; the others are built as Fit finds their monitors.
  // E_OUTOFMEMORY.
  HRESULT Start(std::uint32_t seed);

  // Fixed state and every texture of a context that has just become current.
  void PrepareContext();
  // No viewports any more, and nothing of the context kept: before it goes.
  void ReleaseContext();

  // One scene per viewport, each sized to its own, the first viewport left
  // current; with none, every scene is sized 0 x 0 and none is drawn. A
  // monitor whose scene cannot be built (E_OUTOFMEMORY) stays black.
  HRESULT Fit(const std::vector<Viewport>& viewports);

  // Moves the rain on by the time since the last step (none at the first),
  // then draws and presents each picture of the step.
  template <class Present>
  void Step(const FrameOverlays& overlays, Present present) {
    Advance();
    for (int picture = 0; picture < PicturesPerStep(); ++picture) {
      DrawPicture(overlays);
      present();
    }
  }
  // Moves the rain on without drawing (a benchmark settles the model so).
  void Advance();
  // The window's picture as it stands, for a window that needs it again.
  void DrawPicture(const FrameOverlays& overlays);

  // A probe told of each part of every later picture; null for none.
  void SetProbe(FramePartProbe* probe);

  const MonitorScenes& Scenes() const { return scenes_; }
  const SceneAssets& Assets() const { return assets_; }

 private:
  int PicturesPerStep() const { return options_.hallucinogenic != 0 ? 2 : 1; }

  const EffectOptions& options_;
  const ColorVectors& colors_;
  const ClockSource& clock_;
  const CustomGlyphSource& customSource_;
  const MessageSystem& messageSystem_;
  SceneAssets assets_;
  CustomArtError customError_ = CustomArtError::NoError;
  std::u32string missingCharacters_;
  MonitorScenes scenes_;
  FirstUseStopwatch stepClock_;  // time between two steps
  FramePartProbe* probe_ = nullptr;
};
