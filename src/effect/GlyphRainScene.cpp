// The life of one scene: building it, sizing it, stepping it, and the order
// of one picture.
#include "effect/GlyphRainScene.h"

#include "assets/OpenGL.h"

namespace {
constexpr float kNoiseDensity = 0.005f;  // dots per pixel and picture
constexpr float kNoisePointSize = 2.0f;
}  // namespace

GlyphRainScene::GlyphRainScene(const EffectOptions& options, const ColorVectors& colors, const ClockSource& clock,
                               SceneAssets& assets)
    : options_(options),
      colors_(colors),
      assets_(assets),
      render_(assets.render),
      sceneClock_(clock),
      logoClock_(clock) {}

HRESULT GlyphRainScene::Build(std::uint32_t seed) {
  cameraMatrix_.Identity();
  cameraMatrix_.Translate(0.0f, 0.0f, CameraDepth(options_.zoomSpeed));
  streams_.SetCameraDepth(cameraMatrix_.GetTranslation().z);
  random_.Seed(seed);
  if (!streams_.BuildTables(static_cast<std::int32_t>(assets_.glyphMeshes.Count()), assets_.CustomCells())) {
    return E_OUTOFMEMORY;
  }
  sceneClock_.Restart();
  return S_OK;
}

void GlyphRainScene::Resize(std::int32_t width, std::int32_t height) {
  width_ = width;
  height_ = height;
  lines_.SetArea(width, height);
}

// The lines move before the sort, which draws no random numbers: the same
// sequence as updating the cells whole, then the lines.
void GlyphRainScene::Advance(float dt) {
  streams_.StepCells(dt);
  lines_.UpdateLines(dt, options_.fallSpeed);
  Mark(FramePart::ModelUpdate);
  streams_.SortCells();
  Mark(FramePart::Sort);
}

// Backdrop, glyphs, then the 2D layers, each from the fixed state of the context.
void GlyphRainScene::Draw(const FrameOverlays& overlays) {
  if (options_.hallucinogenic != 0) DrawFadeQuad();
  render_.LoadIdentity();

  if (options_.backgroundNoise != 0) {
    render_.SetPointSize(kNoisePointSize);
    render_.SetColor(colors_.noise.x, colors_.noise.y, colors_.noise.z, 1.0f);
    DrawNoise(kNoiseDensity);
  }
  if (options_.backgroundLines != 0) DrawLines();
  Mark(FramePart::Backdrop);
  DrawGlyphs();

  render_.SetColor(colors_.highlight.x, colors_.highlight.y, colors_.highlight.z, 1.0f);
  DrawDateTime(assets_.overlayFont, true, overlays);
  DrawFrameRate(assets_.overlayFont, true, overlays);
  DrawIntroMessage();
  DrawLogo(assets_.logo);
  Mark(FramePart::Overlays);
}
