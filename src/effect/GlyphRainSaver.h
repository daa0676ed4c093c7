#pragma once
// The glyph rain: streams of flat and 3D glyphs falling through a 3D space,
// each stream with a bright head running down through glyphs that stay in
// place while the scene drifts toward the viewer, over a backdrop of noise
// dots and falling lines, with an intro message, a start logo and the
// frame-rate and date/time overlays. It is the one main object of the program
// and plugs into the host through the host's virtual operations.
//
// The rain itself (art, model and drawing, one scene per monitor) is the
// portable RainRun; this class plugs it into the host: options and settings
// page, the GL context of the run's window, the monitors it covers and the
// texts of the overlays.

#include <windows.h>

#include <cstdint>

#include "COMMON/GLContext.h"
#include "effect/CustomGlyphPanel.h"
#include "effect/EffectOptions.h"
#include "effect/GdiMessageSystem.h"
#include "effect/RainRun.h"
#include "effect/WindowsGlyphSource.h"
#include "saver/ClockSource.h"
#include "saver/SaverHost.h"

class GlyphRainSaver : public SaverHost {
 public:
  // Every stopwatch of the effect reads the given clock. Each scene draws its
  // randomness from the given seed, or, for kClockSeed, from the clock's tick
  // count when the scene is built; a seeded scene on a driven clock replays
  // exactly.
  explicit GlyphRainSaver(const ClockSource& clock = SystemClock(), std::uint32_t seed = kClockSeed);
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

  // What the run has built, for tests and diagnostics; the single-monitor
  // accessors are the first monitor's.
  const MonitorScenes& Scenes() const { return run_.Scenes(); }
  const GlyphStreams& Streams() const { return Scenes().Scene(0).Streams(); }
  const RainLines& Lines() const { return Scenes().Scene(0).Lines(); }
  const MeshSet& GlyphMeshes() const { return run_.Assets().glyphMeshes; }
  std::int32_t Width() const { return Scenes().Scene(0).Width(); }
  std::int32_t Height() const { return Scenes().Scene(0).Height(); }
  bool HasGLContext() const { return glContext_.Holds(); }

 private:
  INT_PTR OnPageCommand(HWND page, bool current, int control, WORD code);
  // The local date and time in the user's formats, for one picture.
  static constexpr int kFormatBuffer = 256;
  struct DateTimeTexts {
    char date[kFormatBuffer];
    char time[kFormatBuffer];
  };
  FrameOverlays Overlays(DateTimeTexts& texts) const;

  const std::uint32_t seed_;
  WindowsGlyphSource glyphSource_;  // before the run, which reads it
  GdiMessageSystem messageSystem_;   // likewise
  RainRun run_;

  bool loadingPage_ = false;      // the page's controls are being filled: their edits are no user's
  CustomGlyphPanel customPanel_;  // the page's custom character set group

  GLContext glContext_;  // of the run's window, from InitGL to ShutdownGL
};
