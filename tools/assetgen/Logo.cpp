#include <algorithm>
#include <cmath>

#include "PictureArt.h"
#include "assets/glyphs/Rasterise.h"

namespace {

constexpr float kHaloRadius = 6.0f;
constexpr const char* kMakerName = "Drizzlet";  // the banner text

// The name set as one line, in pixels, y upward from the pen position.
GlyphShape SetLine(const FontFace& font, const char* text, float emPixels, float tracking) {
  GlyphShape line;
  FontOutlineOptions options;
  options.emPixels = emPixels;
  options.tolerance = 0.05f;
  float pen = 0.0f;
  for (const char* c = text; *c; ++c) {
    GlyphShape glyph = font.Shape(static_cast<unsigned char>(*c), options);
    const Box2 box = BoundsOf(glyph);
    if (box.empty) {
      pen += emPixels * 0.3f;
      continue;
    }
    glyph = Transformed(glyph, 1.0f, pen - box.minX, 1.0f, 0.0f);
    for (Contour& contour : glyph.contours) line.contours.push_back(std::move(contour));
    pen += box.Width() + tracking;
  }
  return line;
}

}  // namespace

Image DrawLogo(const FontFace& font, int width, int height) {
  GlyphShape line = SetLine(font, kMakerName, 100.0f, 6.0f);
  const Box2 box = BoundsOf(line);
  // Fit the line inside the halo's room.
  const float room = 2.0f * kHaloRadius + 2.0f;
  const float scale =
      std::min((static_cast<float>(width) - room) / box.Width(), (static_cast<float>(height) - room) / box.Height());
  const float offsetX = (static_cast<float>(width) - box.Width() * scale) * 0.5f - box.minX * scale;
  const float offsetY = (static_cast<float>(height) - box.Height() * scale) * 0.5f - box.minY * scale;
  line = Transformed(line, scale, offsetX, scale, offsetY);

  GreyField letters(width, height);
  RasteriseShape(line, letters);
  const GreyField halo = Blur(letters, kHaloRadius);
  // A thin light edge: where the letters end within a pixel or two.
  const GreyField soft = Blur(letters, 1.5f);

  const float top = static_cast<float>(height) - (box.maxY * scale + offsetY);
  const float letterHeight = box.Height() * scale;
  Image image(width, height, 4);
  for (int y = 0; y < height; ++y) {
    // Letters run from pale mint at the top to deep green at the foot.
    const float t = std::clamp((static_cast<float>(y) - top) / letterHeight, 0.0f, 1.0f);
    const float r = 0.75f - 0.65f * t, g = 1.0f - 0.35f * t, b = 0.8f - 0.7f * t;
    for (int x = 0; x < width; ++x) {
      const float a = letters.At(x, y);
      const float rim = std::clamp(2.0f * (a - soft.At(x, y)), 0.0f, 1.0f);
      const float h = std::min(1.0f, 1.6f * halo.At(x, y)) * 0.55f;
      const float alpha = a + (1.0f - a) * h;
      // Colour of the mix of letter (with its rim) over the green halo.
      const float lr = r + (1.0f - r) * rim, lg = g + (1.0f - g) * rim, lb = b + (1.0f - b) * rim;
      const float hr = 0.05f, hg = 0.6f, hb = 0.15f;
      const float mix = alpha > 0.0f ? a / alpha : 0.0f;
      std::uint8_t* p = image.At(x, y);
      p[0] = ToByte(lr * mix + hr * (1.0f - mix));
      p[1] = ToByte(lg * mix + hg * (1.0f - mix));
      p[2] = ToByte(lb * mix + hb * (1.0f - mix));
      p[3] = ToByte(alpha);
    }
  }
  return image;
}
