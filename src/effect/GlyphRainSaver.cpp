#include "effect/GlyphRainSaver.h"

#include "assets/ModuleAssetSource.h"
#include "assets/OpenGL.h"
#include "config/SettingsStore.h"
#include "effect/CharacterSets.h"
#include "effect/EffectOptionTable.h"
#include "saver/DisplayMonitors.h"

GlyphRainSaver::GlyphRainSaver(const ClockSource& clock, std::optional<std::uint32_t> seed)
    : clock_(clock),
      seed_(seed),
      frameClock_(clock),
      frameRate_(clock),
      assets_(ProgramAssetSource()),
      scene_(options, colors, clock, assets_) {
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
  const HRESULT built = scene_.Build(seed_ ? *seed_ : clock_.TickCount());
  if (FAILED(built)) return built;
  const HRESULT result = InitGL(window, dc);
  return FAILED(result) ? result : S_OK;
}

HRESULT GlyphRainSaver::AdvanceFrame(HWND window, HDC dc) {
  Stopwatch& frame = frameClock_.Get();
  const auto dt = static_cast<float>(frame.ElapsedSeconds());
  frame.Restart();

  scene_.Advance(dt);
  RenderScene(window, dc);
  if (options.hallucinogenic != 0) RenderScene(window, dc);
  return S_OK;
}

// A new context replaces an earlier one (the run loop replaces the faded
// window); every texture is uploaded into it.
HRESULT GlyphRainSaver::InitGL(HWND window, HDC dc) {
  FitViewports(window);
  if (!glContext_.Release()) return E_FAIL;
  if (!glContext_.Create(dc)) return E_FAIL;
  UseViewport(0);
  assets_.PrepareContext(colors);
  return S_OK;
}

// The whole picture is drawn once into each monitor's viewport; the first
// viewport is the one the scene is sized to, and the others show it scaled.
HRESULT GlyphRainSaver::RenderScene(HWND, HDC dc) {
  assets_.ClearPicture(options.hallucinogenic != 0);
  DateTimeTexts texts;
  const FrameOverlays overlays = Overlays(texts);
  for (std::size_t i = 0; i < viewports_.size(); ++i) {
    UseViewport(i);
    scene_.Draw(overlays);
  }
  if (viewports_.size() > 1) UseViewport(0);
  SwapBuffers(dc);
  return S_OK;
}

// One frame counted however many monitors show it; the date and time as the
// user's locale writes them, left out when either cannot be formatted.
FrameOverlays GlyphRainSaver::Overlays(DateTimeTexts& texts) {
  FrameOverlays overlays;
  overlays.showFrameRate = general.showFrameRate != 0;
  overlays.framesPerSecond = overlays.showFrameRate ? frameRate_.Count() : 0;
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
  scene_.Resize(0, 0);
  assets_.ReleaseContext();
  glContext_.Release();
  return S_OK;
}

void GlyphRainSaver::Resize(HWND window) {
  FitViewports(window);
  UseViewport(0);
}

// One viewport per monitor the window covers (one for the preview); the
// scene is sized to the first.
void GlyphRainSaver::FitViewports(HWND window) {
  viewports_ = WindowViewports(window);
  if (viewports_.empty()) {
    scene_.Resize(0, 0);
  } else {
    scene_.Resize(viewports_.front().width, viewports_.front().height);
  }
}

void GlyphRainSaver::UseViewport(std::size_t index) {
  if (index >= viewports_.size()) return;
  const Viewport& v = viewports_[index];
  glViewport(v.x, v.y, v.width, v.height);
}
