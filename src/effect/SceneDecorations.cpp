// The backdrop and the 2D layers around the glyphs: the hallucinogenic fade,
// noise dots, falling lines, the intro message with its caption, the start
// logo, and the frame-rate and date/time overlays. Each opens its own overlay
// space (BeginOverlay: ortho 0..w x 0..h, y up, depth test, lighting and
// culling off, texturing on, GL_MODULATE, additive blending) and closes it.
#include "assets/OpenGL.h"

#include "COMMON/EncodedText.h"
#include "assets/FontText.h"
#include "effect/GlyphRainScene.h"
#include "effect/NoiseDots.h"

namespace {
constexpr float kFadeOpacity = 0.2f;    // share of the way toward the background per picture
constexpr float kLineHeadShade = 0.4f;  // of the highlight colour
constexpr float kLineTailShade = 0.3f;  // of the base colour

// The intro message space: a character is a 15th of the width, a 7th of the height.
constexpr float kMessageColumns = 15.0f, kMessageRows = 7.0f;
constexpr float kMessageX = 7.5f, kLine1Y = 3.5f, kLine2Y = 2.7f;
constexpr float kCaptionColumns = 25.0f, kCaptionRows = 12.0f;
constexpr float kCaptionX = 12.5f, kCaptionY = 2.0f;

// The logo: 256 x 64 pixels at 0.08 units each, centred on (40, 48) of an 80 x 60 space.
constexpr float kLogoColumns = 80.0f, kLogoRows = 60.0f;
constexpr float kLogoCentreX = 40.0f, kLogoCentreY = 48.0f;
constexpr float kLogoHalfWidth = 256.0f * 0.08f / 2.0f, kLogoHalfHeight = 64.0f * 0.08f / 2.0f;

// The overlays: a 100 x 50 space, frame rate at the top left, date and time right-aligned.
constexpr float kOverlayColumns = 100.0f, kOverlayRows = 50.0f;
constexpr float kFrameRateX = 1.0f, kFrameRateY = 48.0f;
constexpr float kDateTimeX = 99.0f;

constexpr std::uint32_t kCentred = kFontAlignCentre, kRightAligned = kFontAlignRight;

// Dots and lines are drawn untextured, opaque and flat.
constexpr GLenum kPlainDrawingOff[] = {GL_TEXTURE_2D, GL_DEPTH_TEST, GL_LIGHTING, GL_BLEND, GL_ALPHA_TEST};

const char* VerbatimFormat() { return "%s"; }
}  // namespace

void GlyphRainScene::DrawFadeQuad() {
  render_.BeginOverlay(1.0f, 1.0f);
  render_.PushEnableBits();
  render_.SetCapability(GL_BLEND, true);
  render_.SetCapability(GL_TEXTURE_2D, false);
  render_.SetCapability(GL_LIGHTING, false);
  render_.SetCapability(GL_CULL_FACE, false);
  render_.SetBlend(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  render_.SetColor(colors_.background.x, colors_.background.y, colors_.background.z, kFadeOpacity);
  glBegin(GL_QUADS);
  glVertex2f(0, 0);
  glVertex2f(1, 0);
  glVertex2f(1, 1);
  glVertex2f(0, 1);
  glEnd();
  render_.EndOverlay();
  render_.PopAttributes();
}

// Point size and colour are set by the caller. The dots go to OpenGL as one
// array when there is room for it, otherwise one vertex at a time; the same
// dots either way. Every dot is placed, the shown ones are drawn.
void GlyphRainScene::DrawNoise(float density) {
  render_.BeginOverlay(static_cast<float>(width_), static_cast<float>(height_));
  render_.LoadIdentity();
  for (GLenum cap : kPlainDrawingOff) render_.SetCapability(cap, false);
  const NoiseDotCount dots = NoiseDotsFor(width_, height_, density);
  const std::int32_t placed = dots.placed;
  const bool asArray = placed > 0 && (noisePoints_.Length() >= 2 * placed || noisePoints_.Resize(2 * placed));
  if (asArray) {
    for (std::int32_t i = 0; i < placed; ++i) {
      noisePoints_[2 * i + 1] = static_cast<float>(random_.RandomInt(0, height_));
      noisePoints_[2 * i] = static_cast<float>(random_.RandomInt(0, width_));
    }
    render_.SetClientArray(GL_VERTEX_ARRAY, true);
    render_.SetClientArray(GL_TEXTURE_COORD_ARRAY, false);
    render_.SetClientArray(GL_NORMAL_ARRAY, false);
    render_.SetClientArray(GL_COLOR_ARRAY, false);
    render_.SetArrayPointer(GL_VERTEX_ARRAY, 2, noisePoints_.Data());
    glDrawArrays(GL_POINTS, 0, dots.shown);
  } else {
    glBegin(GL_POINTS);
    for (std::int32_t i = 0; i < placed; ++i) {
      const auto y = static_cast<float>(random_.RandomInt(0, height_));
      const auto x = static_cast<float>(random_.RandomInt(0, width_));
      if (i < dots.shown) glVertex2f(x, y);
    }
    glEnd();
  }
  render_.EndOverlay();
}

void GlyphRainScene::DrawLines() {
  render_.BeginOverlay(static_cast<float>(width_), static_cast<float>(height_));
  render_.LoadIdentity();
  for (GLenum cap : kPlainDrawingOff) render_.SetCapability(cap, false);
  render_.SetCapability(GL_POINT_SMOOTH, false);
  render_.SetCapability(GL_LINE_SMOOTH, false);
  render_.SetPointSize(1.0f);
  render_.SetLineWidth(1.0f);
  const Vector3& h = colors_.highlight;
  const Vector3& b = colors_.base;
  glBegin(GL_LINES);
  for (const RainLine& line : lines_.Lines()) {
    // Each end's colour is part of the vertex, as its position is.
    glColor4f(h.x * kLineHeadShade, h.y * kLineHeadShade, h.z * kLineHeadShade, 1.0f);
    glVertex2f(line.position.x, line.position.y);
    glColor4f(b.x * kLineTailShade, b.y * kLineTailShade, b.z * kLineTailShade, 1.0f);
    glVertex2f(line.position.x, line.position.y + static_cast<float>(line.length));
  }
  glEnd();
  render_.EndOverlay();
}

void GlyphRainScene::DrawIntroMessage() {
  const OverlayFade fade = IntroMessageFade(sceneClock_);
  if (!fade.draw) return;
  const Vector3& h = colors_.highlight;

  render_.BeginOverlay(kMessageColumns, kMessageRows);
  render_.SetColor(h.x, h.y, h.z, fade.alpha);
  DrawMessageLine(assets_.messageLines[0], kLine1Y);
  DrawMessageLine(assets_.messageLines[1], kLine2Y);
  render_.EndOverlay();

  render_.BindTexture(&assets_.messageFont);
  render_.BeginOverlay(kCaptionColumns, kCaptionRows);
  DrawFontText(render_, kCaptionX, kCaptionY, kCentred, VerbatimFormat(),
               EncodedText(ENCODED_TEXT("~ drizzlet glyph rain ~")).Text());
  render_.EndOverlay();
}

// One draw per atlas the line's characters come from, each with its own
// texture bound; an extra atlas that does not bind leaves its cells out
// rather than drawing them from another atlas.
void GlyphRainScene::DrawMessageLine(const std::vector<MessageGlyph>& line, float y) {
  const float left = FontLineStart(kMessageX, static_cast<std::uint32_t>(line.size()), kCentred);
  const auto extraAtlases = static_cast<std::int32_t>(assets_.messageAtlases.size());
  std::vector<PlacedCell> cells;
  for (std::int32_t atlas = kBuiltInMessageAtlas; atlas < extraAtlases; ++atlas) {
    cells.clear();
    for (std::size_t j = 0; j < line.size(); ++j) {
      if (line[j].atlas == atlas && line[j].cell != kBlankCell)
        cells.push_back({static_cast<std::uint32_t>(j), line[j].cell});
    }
    if (cells.empty()) continue;
    if (atlas == kBuiltInMessageAtlas) {
      render_.BindTexture(&assets_.messageFont);
    } else if (FAILED(render_.BindTexture(assets_.messageAtlases[static_cast<std::size_t>(atlas)].get()))) {
      continue;
    }
    DrawFontCells(render_, left, y, cells.data(), static_cast<std::uint32_t>(cells.size()));
  }
}

void GlyphRainScene::DrawLogo(Texture& logo) {
  const OverlayFade fade = LogoFade(logoClock_);
  if (!fade.draw) return;
  render_.BindTexture(&logo);
  render_.BeginOverlay(kLogoColumns, kLogoRows);
  render_.SetBlend(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  render_.SetColor(1, 1, 1, fade.alpha);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(kLogoCentreX - kLogoHalfWidth, kLogoCentreY - kLogoHalfHeight);
  glTexCoord2f(1, 0);
  glVertex2f(kLogoCentreX + kLogoHalfWidth, kLogoCentreY - kLogoHalfHeight);
  glTexCoord2f(1, 1);
  glVertex2f(kLogoCentreX + kLogoHalfWidth, kLogoCentreY + kLogoHalfHeight);
  glTexCoord2f(0, 1);
  glVertex2f(kLogoCentreX - kLogoHalfWidth, kLogoCentreY + kLogoHalfHeight);
  glEnd();
  render_.EndOverlay();
}

void GlyphRainScene::DrawFrameRate(Texture& font, bool keepColor, const FrameOverlays& overlays) {
  if (!overlays.showFrameRate) return;
  render_.BindTexture(&font);
  // A line of fixed pixels is one unit of a space as many units wide and
  // high as the viewport holds such lines, kept at the same margins.
  const float line = static_cast<float>(overlays.frameRateLinePixels);
  const bool scaled = overlays.frameRateLinePixels == kScaledFrameRate;
  const float rows = scaled ? kOverlayRows : static_cast<float>(height_) / line;
  render_.BeginOverlay(scaled ? kOverlayColumns : static_cast<float>(width_) / line, rows);
  if (!keepColor) render_.SetColor(1, 1, 1, 1);
  DrawFontText(render_, kFrameRateX, rows - (kOverlayRows - kFrameRateY), 0, EncodedText(ENCODED_TEXT("%d fps")).Text(),
               overlays.framesPerSecond);
  render_.EndOverlay();
}

void GlyphRainScene::DrawDateTime(Texture& font, bool keepColor, const FrameOverlays& overlays) {
  if (!overlays.showDateTime || !overlays.date || !overlays.time) return;
  const DateTimeRows rows = DateTimeRowsForMinute(overlays.minute);
  render_.BindTexture(&font);
  render_.BeginOverlay(kOverlayColumns, kOverlayRows);
  if (!keepColor) render_.SetColor(1, 1, 1, 1);
  DrawFontText(render_, kDateTimeX, rows.dateY, kRightAligned, VerbatimFormat(), overlays.date);
  DrawFontText(render_, kDateTimeX, rows.timeY, kRightAligned, VerbatimFormat(), overlays.time);
  render_.EndOverlay();
}
