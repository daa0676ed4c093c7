#include "effect/GlyphRainSaver.h"

#include <new>

#include "assets/ResourceLoading.h"
#include "config/SettingsStore.h"
#include "effect/CharacterSets.h"
#include "effect/EffectOptionTable.h"
#include "effect/EffectResources.h"

GlyphRainSaver::GlyphRainSaver(const ClockSource& clock, std::optional<std::uint32_t> seed)
    : clock_(clock),
      seed_(seed),
      sceneClock_(clock),
      frameClock_(clock),
      logoClock_(clock),
      frameRate_(clock),
      flatBatch_(new (std::nothrow) FlatGlyphBatch) {
  SetDefaults(nullptr, 0);
}

GlyphRainSaver::~GlyphRainSaver() { ReleaseGLContext(); }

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
  random_.Seed(seed_ ? *seed_ : clock_.TickCount());

  LoadAssets();
  const GlyphGroup group = GroupOfCharacterSet(options.characterSet);
  if (FAILED(LoadFromResource(&glyphMeshes_, GlyphMeshResource(group).c_str())) || glyphMeshes_.Count() == 0) {
    return E_FAIL;
  }
  if (!flatBatch_ || !BuildSparkQuad() || !streams_.BuildTables(static_cast<std::int32_t>(glyphMeshes_.Count())))
    return E_OUTOFMEMORY;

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
