#pragma once
// Pictures of a scene, or of the scenes of several monitors, at 30 a second
// on a clock the test drives, as a host's frame loop draws them.

#include "effect/GlyphRainScene.h"
#include "effect/SceneAssets.h"
#include "support/FakeClock.h"

inline constexpr float kFrameSeconds = 1.0f / 30.0f;

template <typename Scenes>
void DrawFrames(Scenes& scenes, SceneAssets& assets, FakeClock& clock, int count, const FrameOverlays& overlays = {}) {
  for (int i = 0; i < count; ++i) {
    clock.AdvanceSeconds(kFrameSeconds);
    scenes.Advance(kFrameSeconds);
    assets.ClearPicture(false);
    scenes.Draw(overlays);
  }
}
