#include "effect/GlyphRainSaver.h"

#include "assets/ModuleAssetSource.h"
#include "config/SettingsStore.h"
#include "effect/CharacterSets.h"
#include "effect/EffectOptionTable.h"
#include "saver/DisplayMonitors.h"

GlyphRainSaver::GlyphRainSaver(const ClockSource& clock, std::optional<std::uint32_t> seed)
    : clock_(clock),
      seed_(seed),
      frameClock_(clock),
      assets_(ProgramAssetSource()),
      scenes_(options, colors, clock, assets_) {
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
  const HRESULT loaded = assets_.Load(GroupOfCharacterSet(options.characterSet));
  if (FAILED(loaded)) return loaded;
  const HRESULT built = scenes_.Build(seed_ ? *seed_ : clock_.TickCount());
  if (FAILED(built)) return built;
  const HRESULT result = InitGL(window, dc);
  return FAILED(result) ? result : S_OK;
}

HRESULT GlyphRainSaver::AdvanceFrame(HWND window, HDC dc) {
  Stopwatch& frame = frameClock_.Get();
  const auto dt = static_cast<float>(frame.ElapsedSeconds());
  frame.Restart();

  scenes_.Advance(dt);
  RenderScene(window, dc);
  if (options.hallucinogenic != 0) RenderScene(window, dc);
  return S_OK;
}

// A new context replaces an earlier one (the run loop replaces the faded
// window); every texture is uploaded into it. A monitor whose scene cannot
// be built stays black, as in Resize.
HRESULT GlyphRainSaver::InitGL(HWND window, HDC dc) {
  scenes_.Fit(WindowViewports(window));
  if (!glContext_.Release()) return E_FAIL;
  if (!glContext_.Create(dc)) return E_FAIL;
  scenes_.UseViewport(0);
  assets_.PrepareContext(colors);
  return S_OK;
}

// Each monitor's own picture in its viewport, then one swap for the window.
HRESULT GlyphRainSaver::RenderScene(HWND, HDC dc) {
  assets_.ClearPicture(options.hallucinogenic != 0);
  DateTimeTexts texts;
  scenes_.Draw(Overlays(texts));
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
  scenes_.ClearViewports();
  assets_.ReleaseContext();
  glContext_.Release();
  return S_OK;
}

// A monitor the window newly covers gets a scene of its own; a failure to
// build one leaves that monitor black.
void GlyphRainSaver::Resize(HWND window) {
  scenes_.Fit(WindowViewports(window));
  scenes_.UseViewport(0);
}
