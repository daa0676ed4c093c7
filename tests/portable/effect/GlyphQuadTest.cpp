#include "effect/GlyphQuad.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kSize = 16;  // texels each way
constexpr float kHalf = 5.0f;

using Texels = std::vector<std::pair<int, int>>;

// A kSize x kSize texture, transparent except the texels given (x, y from
// the lower left); with 3 channels it has no alpha at all.
void Paint(Texture& texture, const Texels& opaque, int channels = 4) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSize * kSize * channels), 0);
  for (auto [x, y] : opaque) pixels[static_cast<std::size_t>((y * kSize + x) * channels + channels - 1)] = 255;
  texture.SetImage(kSize, kSize, channels, pixels.data());
}

constexpr AtlasCellRect kWhole = {0, 1, 0, 1};
constexpr AtlasCellRect kLowerLeftQuarter = {0, 0.5f, 0, 0.5f};

// Sprite units per texel for a rectangle `texels` wide drawn 10 units wide.
float Units(float texels) { return 2 * kHalf * texels; }

TEST(GlyphQuad, FullQuadSpansTheRectangle) {
  const GlyphQuad q = FullQuad(kHalf, kLowerLeftQuarter);
  EXPECT_EQ(q.x0, -kHalf);
  EXPECT_EQ(q.x1, kHalf);
  EXPECT_EQ(q.y0, -kHalf);
  EXPECT_EQ(q.y1, kHalf);
  EXPECT_EQ(q.u1, 0.5f);
  EXPECT_EQ(q.v1, 0.5f);
}

// One opaque texel: the quad reaches 1.5 texels either side of its centre,
// and the texture coordinates follow the corners.
TEST(GlyphQuad, ShownQuadReachesPastTheOpaqueTexelsByTheFilter) {
  Texture texture;
  Paint(texture, {{8, 4}});
  const GlyphQuad q = ShownQuad(texture, kHalf, kWhole);
  EXPECT_NEAR(q.x0, -kHalf + Units(7.0f / kSize), 1e-5);
  EXPECT_NEAR(q.x1, -kHalf + Units(10.0f / kSize), 1e-5);
  EXPECT_NEAR(q.y0, -kHalf + Units(3.0f / kSize), 1e-5);
  EXPECT_NEAR(q.y1, -kHalf + Units(6.0f / kSize), 1e-5);
  EXPECT_NEAR(q.u0, 7.0f / kSize, 1e-6);
  EXPECT_NEAR(q.v1, 6.0f / kSize, 1e-6);
}

// Cases where nothing may be cut or everything may.
TEST(GlyphQuad, ShownQuadKeepsWhatCanShow) {
  const GlyphQuad full = FullQuad(kHalf, kLowerLeftQuarter);
  struct Case {
    const char* name;
    Texels opaque;
    int channels;
    bool whole;  // otherwise of no area
  };
  const Case cases[] = {
      {"no alpha channel", {}, 3, true},
      {"opaque in both corners", {{0, 0}, {7, 7}}, 4, true},
      // Repeat wrapping: the texels across the texture's edges reach in.
      {"opaque across both wrapped edges", {{15, 8}, {8, 15}, {3, 3}}, 4, true},
      {"transparent", {}, 4, false},
      {"opaque only beyond the filter's reach", {{11, 11}, {11, 2}}, 4, false},
  };
  for (const Case& c : cases) {
    Texture texture;
    Paint(texture, c.opaque, c.channels);
    const GlyphQuad q = ShownQuad(texture, kHalf, kLowerLeftQuarter);
    if (c.whole) {
      // Uncut edges keep their coordinates to the bit.
      EXPECT_EQ(q.x0, full.x0) << c.name;
      EXPECT_EQ(q.x1, full.x1) << c.name;
      EXPECT_EQ(q.y0, full.y0) << c.name;
      EXPECT_EQ(q.y1, full.y1) << c.name;
      EXPECT_EQ(q.u1, full.u1) << c.name;
      EXPECT_EQ(q.v0, full.v0) << c.name;
    } else {
      EXPECT_TRUE(q.x0 >= q.x1 || q.y0 >= q.y1) << c.name;
    }
  }
}

// A faint fringe around one opaque texel: with a threshold at or above the
// fringe's alpha the cut is that of the opaque texel alone; below it, the
// fringe counts and widens the quad.
TEST(GlyphQuad, ShownQuadDropsAFringeNoMoreOpaqueThanTheFaintest) {
  constexpr std::uint8_t kFringe = 20;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSize * kSize * 4), 0);
  const auto alphaAt = [&](int x, int y) -> std::uint8_t& {
    return pixels[static_cast<std::size_t>((y * kSize + x) * 4 + 3)];
  };
  for (int y = 3; y <= 5; ++y) {
    for (int x = 7; x <= 9; ++x) alphaAt(x, y) = kFringe;
  }
  alphaAt(8, 4) = 255;
  Texture texture;
  texture.SetImage(kSize, kSize, 4, pixels.data());
  struct Case {
    std::uint8_t faintest;
    float left, right;  // texel edges the quad reaches
  };
  const Case cases[] = {{0, 6.0f, 11.0f}, {kFringe - 1, 6.0f, 11.0f}, {kFringe, 7.0f, 10.0f}, {254, 7.0f, 10.0f}};
  for (const Case& c : cases) {
    const GlyphQuad q = ShownQuad(texture, kHalf, kWhole, c.faintest);
    EXPECT_NEAR(q.x0, -kHalf + Units(c.left / kSize), 1e-5) << int{c.faintest};
    EXPECT_NEAR(q.x1, -kHalf + Units(c.right / kSize), 1e-5) << int{c.faintest};
    EXPECT_NEAR(q.u0, c.left / kSize, 1e-6) << int{c.faintest};
  }
}

TEST(GlyphQuad, TextureWithoutPixelsGivesTheFullQuad) {
  const Texture none;
  const GlyphQuad q = ShownQuad(none, kHalf, kWhole);
  EXPECT_EQ(q.x0, -kHalf);
  EXPECT_EQ(q.y1, kHalf);
}

}  // namespace
