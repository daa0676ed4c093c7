#include "effect/GlyphRainSaver.h"

#include <cstdint>

#include "COMMON/RendererProcessors.h"
#include "assets/ModuleAssetSource.h"
#include "config/SettingsStore.h"
#include "effect/EffectOptionTable.h"
#include "saver/DisplayMonitors.h"
#include "saver/FramePacing.h"

namespace {

// The processors for the window's pictures at the frame rate of the list's
// index (an unpaced one: as often as they can be drawn).
int WindowRendererProcessors(HWND window, std::int32_t frameRateIndex) {
  RECT client{};
  GetClientRect(window, &client);
  const std::int64_t pixels = static_cast<std::int64_t>(client.right - client.left) * (client.bottom - client.top);
  const float period = FramePeriod(frameRateIndex);
  return RendererProcessors(pixels, period > 0.0f ? 1.0 / period : 0.0);
}

}  // namespace

GlyphRainSaver::GlyphRainSaver(const ClockSource& clock, std::uint32_t seed)
    : seed_(seed), run_(options, colors, clock, ProgramAssetSource(), glyphSource_, messageSystem_) {
  SetDefaults(nullptr, 0);
}

GlyphRainSaver::~GlyphRainSaver() = default;

void GlyphRainSaver::SetDefaults(HWND, int) {
  SetEffectDefaults(options);
  UpdateColorVectors(options, colors);
}

int GlyphRainSaver::PersistOptions(HWND, bool save, HKEY key, int group, int firstEntry) {
  ExchangeOptionTable(save, key, group, firstEntry, EffectOptionTable(), &options);
  if (!save) {
    UpdateColorVectors(options, colors);
    SanitizeLoadedOptions(options);
  }
  return 0;
}

HRESULT GlyphRainSaver::CreateScene(HWND window, HDC dc) {
  const HRESULT loaded = run_.LoadArt();
  if (FAILED(loaded)) return loaded;
  const HRESULT started = run_.Start(seed_);
  if (FAILED(started)) return started;
  const HRESULT result = InitGL(window, dc);
  return FAILED(result) ? result : S_OK;
}

// Each picture of the step, every monitor's scene in its viewport, then one
// swap for the window.
HRESULT GlyphRainSaver::AdvanceFrame(HWND, HDC dc) {
  DateTimeTexts texts;
  run_.Step(Overlays(texts), [dc] { SwapBuffers(dc); });
  return S_OK;
}

// A new context replaces an earlier one (the run loop replaces the faded
// window); every texture is uploaded into it. A monitor whose scene cannot
// be built stays black, as in Resize.
HRESULT GlyphRainSaver::InitGL(HWND window, HDC dc) {
  if (!glContext_.Release()) return E_FAIL;
  if (!glContext_.Create(dc, WindowRendererProcessors(window, general.frameRateIndex))) return E_FAIL;
  run_.Fit(WindowViewports(window));
  run_.PrepareContext();
  return S_OK;
}

// The picture as it stands, for a window that is painted again.
HRESULT GlyphRainSaver::RenderScene(HWND, HDC dc) {
  DateTimeTexts texts;
  run_.DrawPicture(Overlays(texts));
  SwapBuffers(dc);
  return S_OK;
}

// The overlays the general options switch on, the date and time as the
// user's locale writes them (left out when either cannot be formatted).
FrameOverlays GlyphRainSaver::Overlays(DateTimeTexts& texts) const {
  FrameOverlays overlays;
  overlays.showFrameRate = general.showFrameRate != 0;
  if (general.showDateTime == 0) return overlays;
  SYSTEMTIME now{};
  GetLocalTime(&now);
  if (GetDateFormatA(LOCALE_USER_DEFAULT, 0, &now, nullptr, texts.date, kFormatBuffer) == 0) return overlays;
  if (GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &now, nullptr, texts.time, kFormatBuffer) == 0) return overlays;
  overlays.showDateTime = true;
  overlays.date = texts.date;
  overlays.time = texts.time;
  overlays.minute = now.wMinute;
  return overlays;
}

HRESULT GlyphRainSaver::ShutdownGL(HWND, HDC) {
  run_.ReleaseContext();
  glContext_.Release();
  return S_OK;
}

// A monitor the window newly covers gets a scene of its own; a failure to
// build one leaves that monitor black.
void GlyphRainSaver::Resize(HWND window) { run_.Fit(WindowViewports(window)); }
