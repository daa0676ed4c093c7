#include "effect/GlyphRainSaver.h"

#include <new>

#include "assets/ResourceLoading.h"
#include "config/SettingsStore.h"
#include "effect/CharacterSets.h"
#include "effect/EffectResources.h"

namespace {

// Offsets of the options from the first entry the host passes (100).
enum OptionEntry : int {
  EntryGlyph3DMode,
  EntrySparks,
  EntryBackgroundNoise,
  EntryBaseColor,
  EntryHighlightColor,
  EntryBackgroundColor,
  EntryNoiseColor,
  EntryDensity,
  EntryBackgroundLines,
  EntryHallucinogenic,
  EntryGlyphRotation,
  EntryCharacterSet,
  EntryFallSpeed,
  EntryZoomSpeed,
  EntryMessageLine1,
  EntryMessageLine2,
};
static_assert(EntryMessageLine2 + 1 == kEffectOptionCount, "one entry per option");

// Colours are stored as 32-bit integers.
void ExchangeColor(bool save, HKEY key, int group, int index, COLORREF& color) {
  auto value = static_cast<std::int32_t>(color);
  if (ExchangeInteger(save, key, group, index, value) && !save) {
    color = static_cast<COLORREF>(value);
  }
}

}  // namespace

GlyphRainSaver::GlyphRainSaver(const ClockSource& clock)
    : clock_(clock),
      sceneClock_(clock),
      frameClock_(clock),
      logoClock_(clock),
      frameRate_(clock),
      flatBatch_(new (std::nothrow) FlatGlyphBatch) {
  SetDefaults(nullptr, 0);
}

GlyphRainSaver::~GlyphRainSaver() {
  ReleaseGLContext();
  streams_.DeleteCells();
}

void GlyphRainSaver::SetDefaults(HWND, int) {
  SetEffectDefaults(options);
  UpdateColorVectors(options, colors);
}

int GlyphRainSaver::PersistOptions(HWND, bool save, HKEY key, int group, int firstEntry) {
  EffectOptions& o = options;
  ExchangeInteger(save, key, group, firstEntry + EntryGlyph3DMode, o.glyph3DMode);
  ExchangeInteger(save, key, group, firstEntry + EntrySparks, o.sparks);
  ExchangeInteger(save, key, group, firstEntry + EntryBackgroundNoise, o.backgroundNoise);
  ExchangeColor(save, key, group, firstEntry + EntryBaseColor, o.baseColor);
  ExchangeColor(save, key, group, firstEntry + EntryHighlightColor, o.highlightColor);
  ExchangeColor(save, key, group, firstEntry + EntryBackgroundColor, o.backgroundColor);
  ExchangeColor(save, key, group, firstEntry + EntryNoiseColor, o.noiseColor);
  ExchangeInteger(save, key, group, firstEntry + EntryDensity, o.density);
  ExchangeInteger(save, key, group, firstEntry + EntryBackgroundLines, o.backgroundLines);
  ExchangeInteger(save, key, group, firstEntry + EntryHallucinogenic, o.hallucinogenic);
  ExchangeInteger(save, key, group, firstEntry + EntryGlyphRotation, o.glyphRotation);
  ExchangeInteger(save, key, group, firstEntry + EntryCharacterSet, o.characterSet);
  ExchangeFloat(save, key, group, firstEntry + EntryFallSpeed, o.fallSpeed);
  ExchangeFloat(save, key, group, firstEntry + EntryZoomSpeed, o.zoomSpeed);
  ExchangeText(save, key, group, firstEntry + EntryMessageLine1, o.messageLine1, kMessageCapacity);
  ExchangeText(save, key, group, firstEntry + EntryMessageLine2, o.messageLine2, kMessageCapacity);
  if (!save) {
    UpdateColorVectors(options, colors);
    SanitizeLoadedOptions(options);
  }
  return 0;
}

// The fixed textures first, then the glyph atlas and the mesh set of the
// character set's group. Texture failures are not fatal: such a texture does
// not bind, and the previous binding stays in effect when drawing.
void GlyphRainSaver::LoadAssets() {
  const GlyphGroup group = GroupOfCharacterSet(options.characterSet);
  LoadFromResource(&logoTexture_, LogoResource().c_str());
  LoadFromResource(&overlayFont_, OverlayFontResource().c_str());
  LoadFromResource(&reflectionMap_, ReflectionMapResource().c_str());
  LoadFromResource(&messageFont_, MessageFontResource().c_str());
  LoadFromResource(&sparkTexture_, SparkResource().c_str());
  LoadFromResource(&glyphAtlas_, GlyphAtlasResource(group).c_str());
}

HRESULT GlyphRainSaver::CreateScene(HWND window, HDC dc) {
  cameraMatrix_.Identity();
  cameraMatrix_.Translate(0.0f, 0.0f, CameraDepth(options.zoomSpeed));
  streams_.SetCameraDepth(cameraMatrix_.GetTranslation().z);
  random_.Seed(GetTickCount());

  LoadAssets();
  const GlyphGroup group = GroupOfCharacterSet(options.characterSet);
  if (FAILED(LoadFromResource(&glyphMeshes_, GlyphMeshResource(group).c_str())) || glyphMeshes_.Count() == 0) {
    return E_FAIL;
  }
  if (!streams_.BuildTables(static_cast<std::int32_t>(glyphMeshes_.Count()))) return E_OUTOFMEMORY;

  sceneClock_.Restart();
  const HRESULT result = InitGL(window, dc);
  return FAILED(result) ? result : S_OK;
}

HRESULT GlyphRainSaver::AdvanceFrame(HWND window, HDC dc) {
  Stopwatch& frame = frameClock_.Get();
  const auto dt = static_cast<float>(frame.ElapsedSeconds());
  frame.Restart();

  streams_.UpdateCells(dt);
  lines_.UpdateLines(dt, options.fallSpeed);
  RenderScene(window, dc);
  if (options.hallucinogenic != 0) RenderScene(window, dc);
  return S_OK;
}
