#pragma once
// One picture of the glyph rain in one viewport: the stream model, the
// falling lines, the noise dots, the camera and the random generator of that
// viewport, and the drawing of its picture (backdrop, glyphs, intro message,
// logo, overlays) with the assets its GL context shares. It needs no Windows
// header: the Windows saver and the Linux program both draw with it, through
// the window's RainRun, which holds one scene per monitor and steps them.
//
// Use, on the thread that owns the GL context:
//   SceneAssets assets(source);            // the art, from the embedded containers
//   assets.Load(GroupOfCharacterSet(options.characterSet));
//   assets.LoadMessage(options, messageSystem);  // the message's lines and their extra letters
//   GlyphRainScene scene(options, colors, clock, assets);
//   scene.Build(seed);                      // tables from the seed; the message's clock starts
//   ... make a context current ...
//   assets.PrepareContext(colors);          // once per new context
//   scene.Resize(width, height);            // and assets.render.SetViewport to the same pixels
//   every frame: scene.Advance(dt); assets.ClearPicture(trails);
//                scene.Draw(overlays); then swap buffers
//   assets.ReleaseContext();                // before the context goes
// In hallucinogenic mode (options.hallucinogenic) the picture is drawn twice
// per Advance, as RainRun does. The options, colours, clock and assets are
// read at every call and must outlive the scene. A seeded scene on a driven
// clock replays exactly.

#include <cstdint>
#include <vector>

#include "COMMON/GrowArray.h"
#include "assets/Matrix4.h"
#include "effect/EffectOptions.h"
#include "effect/FramePartProbe.h"
#include "effect/GlyphStreams.h"
#include "effect/OverlayTiming.h"
#include "effect/RainLines.h"
#include "effect/RandomGenerator.h"
#include "effect/SceneAssets.h"
#include "saver/ClockSource.h"
#include "saver/Stopwatch.h"

// The overlays of one picture, as the host decides them.
inline constexpr std::int32_t kScaledFrameRate = 0;

struct FrameOverlays {
  bool showFrameRate = false;
  std::int32_t framesPerSecond = 0;  // the number shown
  // The frame-rate line's height in pixels whatever the viewport's size, or
  // kScaledFrameRate: a 50th of the viewport's height.
  std::int32_t frameRateLinePixels = kScaledFrameRate;
  bool showDateTime = false;  // with the two texts below, formatted by the host
  const char* date = nullptr;
  const char* time = nullptr;
  std::int32_t minute = 0;  // of the local time: the date and time lines swap on odd minutes
};

class GlyphRainScene {
 public:
  GlyphRainScene(const EffectOptions& options, const ColorVectors& colors, const ClockSource& clock,
                 SceneAssets& assets);
  GlyphRainScene(const GlyphRainScene&) = delete;
  GlyphRainScene& operator=(const GlyphRainScene&) = delete;

  // Places the camera for the zoom speed, seeds the generator and fills the
  // symbol and mesh tables (for the loaded mesh set); restarts the clock of
  // the intro message. E_OUTOFMEMORY when a table cannot be had.
  HRESULT Build(std::uint32_t seed);

  // The size in pixels of the viewport the scene is drawn into: the space of
  // the noise dots and the falling lines. 0 x 0 (no context) stops both.
  void Resize(std::int32_t width, std::int32_t height);

  // Advances the streams by dt seconds (scaled by the fall speed inside) and
  // the lines by dt unscaled.
  void Advance(float dt);

  // Draws the picture into the current GL viewport, which the caller has set
  // to the scene's pixels; the buffers are the caller's to clear
  // (SceneAssets::ClearPicture) and to present.
  void Draw(const FrameOverlays& overlays);

  // A probe told of each part of every later frame as it is done; null for none.
  void SetProbe(FramePartProbe* probe) { probe_ = probe; }

  const GlyphStreams& Streams() const { return streams_; }
  const RainLines& Lines() const { return lines_; }
  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }

 private:
  void Mark(FramePart part) {
    if (probe_) probe_->Done(part);
  }
  void DrawGlyphs();
  void DrawFlatPass(const Matrix4& view);
  void Draw3DPass(const Matrix4& view);
  Matrix4 CellMatrix(const Matrix4& view, const GlyphCell& cell) const;
  void DrawFlatGlyph(const Matrix4& m, const GlyphCell& cell);
  void DrawSpark(const GlyphCell& cell, Texture* passTexture);
  void FlushFlatBatch();
  void DrawFadeQuad();
  void DrawNoise(float density);
  void DrawLines();
  void DrawIntroMessage();
  void DrawMessageLine(const std::vector<MessageGlyph>& line, float y);
  void DrawLogo(Texture& logo);
  void DrawFrameRate(Texture& font, bool keepColor, const FrameOverlays& overlays);
  void DrawDateTime(Texture& font, bool keepColor, const FrameOverlays& overlays);

  const EffectOptions& options_;
  const ColorVectors& colors_;
  SceneAssets& assets_;
  RenderContext& render_;
  RandomGenerator random_;
  GlyphStreams streams_{options_, colors_, random_};
  RainLines lines_{random_};
  Matrix4 cameraMatrix_{};
  Stopwatch sceneClock_;          // restarted when the scene is built; times the message
  FirstUseStopwatch logoClock_;   // started by the first logo drawing
  GrowArray<float> noisePoints_;  // x, y of each noise dot of one picture
  FramePartProbe* probe_ = nullptr;
  std::int32_t width_ = 0;  // pixels of the viewport
  std::int32_t height_ = 0;
};
