#pragma once
// The glyph rain: streams of flat and 3D glyphs falling through a 3D space,
// each stream with a bright head running down through glyphs that stay in
// place while the scene drifts toward the viewer, over a backdrop of noise
// dots and falling lines, with an intro message, a start logo and the
// frame-rate and date/time overlays. It is the one main object of the program
// and plugs into the host through the host's virtual operations.
//
// The model (streams, lines, overlay timing) is portable and lives in its own
// files; this class owns the assets and the OpenGL state and draws.

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "assets/Matrix4.h"
#include "assets/MeshSet.h"
#include "assets/RenderContext.h"
#include "assets/Texture.h"
#include "effect/EffectOptions.h"
#include "effect/FlatGlyphBatch.h"
#include "effect/GlyphStreams.h"
#include "effect/OverlayTiming.h"
#include "effect/RainLines.h"
#include "effect/RandomGenerator.h"
#include "saver/ClockSource.h"
#include "saver/MonitorViewports.h"
#include "saver/SaverHost.h"
#include "saver/Stopwatch.h"

class GlyphRainSaver : public SaverHost {
 public:
  // Every stopwatch of the effect reads the given clock. Each scene draws its
  // randomness from the given seed, or, without one, from the clock's tick
  // count when the scene is built; a seeded scene on a driven clock replays
  // exactly.
  explicit GlyphRainSaver(const ClockSource& clock = SystemClock(), std::optional<std::uint32_t> seed = std::nullopt);
  ~GlyphRainSaver() override;

  int PersistOptions(HWND window, bool save, HKEY key, int group, int firstEntry) override;
  HRESULT CreateScene(HWND window, HDC dc) override;
  HRESULT InitGL(HWND window, HDC dc) override;
  HRESULT AdvanceFrame(HWND window, HDC dc) override;
  HRESULT RenderScene(HWND window, HDC dc) override;
  HRESULT ShutdownGL(HWND window, HDC dc) override;
  void SetDefaults(HWND window, int reserved) override;
  INT_PTR AddSettingsPages(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;
  INT_PTR SettingsPageProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;
  void Resize(HWND window) override;

  // Puts every option into the controls of the effect's settings page.
  void LoadPageControls();

  EffectOptions options;
  ColorVectors colors{};

  // What the run has built, for tests and diagnostics.
  const GlyphStreams& Streams() const { return streams_; }
  const RainLines& Lines() const { return lines_; }
  const MeshSet& GlyphMeshes() const { return glyphMeshes_; }
  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  bool HasGLContext() const { return glContext_ != nullptr; }

 private:
  void LoadAssets();
  void UploadTextures();
  void DrawGlyphs();
  bool BuildSparkQuad();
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
  void DrawLogo(Texture& logo);
  void DrawFrameRate(Texture& font, bool keepColor, std::int32_t framesPerSecond);
  void DrawDateTime(Texture& font, bool keepColor);
  void ReleaseGLContext();
  INT_PTR OnPageCommand(HWND page, bool current, int control, WORD code);
  void DrawPicture(std::int32_t framesPerSecond);
  void FitViewports(HWND window);
  void UseViewport(std::size_t index);

  const ClockSource& clock_;
  const std::optional<std::uint32_t> seed_;
  RandomGenerator random_;
  GlyphStreams streams_{options, colors, random_};
  RainLines lines_{random_};
  Matrix4 cameraMatrix_{};
  Stopwatch sceneClock_;          // restarted when the scene is built; times the message
  FirstUseStopwatch frameClock_;  // time between two frames
  FirstUseStopwatch logoClock_;   // started by the first logo drawing
  FrameRateCounter frameRate_;

  RenderContext render_;
  Texture logoTexture_;
  Texture overlayFont_;
  Texture reflectionMap_;
  Texture messageFont_;
  Texture sparkTexture_;
  Texture glyphAtlas_;
  MeshSet glyphMeshes_;
  // Flat glyphs gathered for one draw; without it (no memory) no scene is built.
  std::unique_ptr<FlatGlyphBatch> flatBatch_;
  Mesh sparkQuad_;                // the glow sprite of spark heads, built with the scene
  GrowArray<float> noisePoints_;  // x, y of each noise dot of one picture

  bool loadingPage_ = false;  // the page's controls are being filled: their edits are no user's

  HDC dc_ = nullptr;           // device context of the run's window; owned by the window
  HGLRC glContext_ = nullptr;  // owned: released in ShutdownGL, InitGL or the destructor
  static constexpr std::int32_t kSwapBuffers = 2;
  std::int32_t freshBuffers_ = 0;    // buffers of a new context not yet cleared
  std::vector<Viewport> viewports_;  // one per monitor the window covers, the scene's first
  std::int32_t width_ = 0;           // the first viewport in pixels while a context exists
  std::int32_t height_ = 0;
};
