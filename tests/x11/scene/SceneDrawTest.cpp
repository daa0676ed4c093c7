// The portable scene drawn on Linux: built from the art of
// resources/ held as linked container bytes, drawn into an offscreen GLX
// pbuffer on a private Xvfb, with the clocks driven by the test, and judged
// by what the pixels show.
#include <gtest/gtest.h>

#include <GL/glu.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "effect/GlyphRainScene.h"
#include "effect/SceneAssets.h"
#include "portable/glyphs/TestFonts.h"
#include "support/FakeClock.h"
#include "support/GlyphSheet.h"
#include "support/LinkedArt.h"
#include "support/PixelKinds.h"
#include "support/x11/OffscreenGL.h"
#include "support/x11/PrivateDisplay.h"

#include "SceneFrames.h"

namespace {

constexpr int kWidth = 320, kHeight = 240;
constexpr std::uint32_t kSeed = 20261222;

class SceneDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(display_.Name().empty()) << "no Xvfb";
    ASSERT_TRUE(gl_.IsCurrent()) << "no GLX pbuffer context";
    UpdateColorVectors(options_, colors_);
  }

  // A scene on this context, past its message and logo when settled.
  void Start(GlyphRainScene& scene, std::uint32_t seed) {
    assets_.LoadMessage(options_, Utf8OnlyMessageSystem());
    ASSERT_EQ(assets_.Load(GroupOfCharacterSet(options_.characterSet)), S_OK);
    ASSERT_EQ(scene.Build(seed), S_OK);
    assets_.PrepareContext(colors_);
    glViewport(0, 0, kWidth, kHeight);
    scene.Resize(kWidth, kHeight);
  }
  void Frames(GlyphRainScene& scene, int count, const FrameOverlays& overlays = {}) {
    DrawFrames(scene, assets_, clock_, count, overlays);
  }

  // Shares of pixels in a region given as fractions of the picture (y from the bottom).
  PixelShares Shares(double x0 = 0, double y0 = 0, double x1 = 1, double y1 = 1) const {
    const std::vector<std::uint8_t> rgba = gl_.Pixels();
    return SharesOfKinds(rgba.data(), kWidth, kHeight, kGlRgba, x0, y0, x1, y1);
  }

  PrivateDisplay display_{64, 64};
  OffscreenGL gl_{display_.Name().c_str(), kWidth, kHeight};
  LinkedArt art_;
  FakeClock clock_;
  EffectOptions options_;
  ColorVectors colors_{};
  SceneAssets assets_{art_.Source()};
};

TEST_F(SceneDraw, DefaultSceneFillsWithGreenGlyphsNoiseAndLines) {
  GlyphRainScene scene(options_, colors_, clock_, assets_);
  Start(scene, kSeed);
  clock_.AdvanceSeconds(9.0);  // past the message; the logo's clock starts at the first picture
  Frames(scene, 7 * 30);       // past the logo
  EXPECT_GT(scene.Streams().Cells().Length(), 100);
  EXPECT_GT(scene.Lines().Lines().Length(), 0);
  const PixelShares s = Shares();
  EXPECT_GT(s.green, 0.03);
  EXPECT_GT(s.black, 0.003);  // noise dots on the dark green background
  assets_.ReleaseContext();
}

// The message and the logo stand where the saver's do: the message across
// the middle in the first seconds, gone once its time is over.
TEST_F(SceneDraw, MessageShowsForTheFirstSecondsOnly) {
  options_.density = 0;
  GlyphRainScene scene(options_, colors_, clock_, assets_);
  Start(scene, kSeed);
  Frames(scene, 3);
  const PixelShares early = Shares(0.1, 0.3, 0.9, 0.7);
  clock_.AdvanceSeconds(8.5);
  Frames(scene, 3);
  const PixelShares late = Shares(0.1, 0.3, 0.9, 0.7);
  EXPECT_GT(early.bright, 0.01);
  EXPECT_LT(late.bright, early.bright / 10);
  EXPECT_LT(late.green, 0.002);  // density 0: no glyphs at all
}

// The overlays the host asks for, at the top corners.
TEST_F(SceneDraw, OverlaysShowTheHostsTexts) {
  options_.density = 0;
  GlyphRainScene scene(options_, colors_, clock_, assets_);
  Start(scene, kSeed);
  clock_.AdvanceSeconds(9.0);
  Frames(scene, 2);
  EXPECT_LT(Shares(0.0, 0.94, 0.25, 1.0).bright, 0.001);
  FrameOverlays overlays;
  overlays.showFrameRate = true;
  overlays.framesPerSecond = 88;
  overlays.showDateTime = true;
  overlays.date = "25.12.2026";
  overlays.time = "23:07";
  Frames(scene, 1, overlays);
  EXPECT_GT(Shares(0.0, 0.94, 0.25, 1.0).bright, 0.004);
  EXPECT_GT(Shares(0.75, 0.94, 1.0, 1.0).bright, 0.01);
}

// One seed gives one picture; another seed another one.
TEST_F(SceneDraw, ASeededSceneReplaysExactly) {
  auto draw = [&](std::uint32_t seed) {
    FakeClock clock;
    GlyphRainScene scene(options_, colors_, clock, assets_);
    Start(scene, seed);
    clock.AdvanceSeconds(9.0);
    DrawFrames(scene, assets_, clock, 60);
    return gl_.Pixels();
  };
  const std::vector<std::uint8_t> first = draw(kSeed);
  const std::vector<std::uint8_t> again = draw(kSeed);
  const std::vector<std::uint8_t> other = draw(kSeed + 1);
  EXPECT_EQ(first, again);
  std::size_t differing = 0;
  for (std::size_t i = 0; i < first.size(); i += 4) differing += std::memcmp(&first[i], &other[i], 3) != 0 ? 1 : 0;
  EXPECT_GT(static_cast<double>(differing) / (kWidth * kHeight), 0.01);
}

// The projection is computed as the utility library computes it, to the bit.
TEST_F(SceneDraw, PerspectiveIsTheUtilityLibrarysToTheBit) {
  struct Case {
    double fovy, aspect, zNear, zFar;
  };
  for (const Case c : {Case{50, 1.33, 1, 2500}, Case{60, 1.5, 0.5, 500}, Case{90, 0.75, 2, 20}}) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(c.fovy, c.aspect, c.zNear, c.zFar);
    GLfloat expected[16], seen[16];
    glGetFloatv(GL_PROJECTION_MATRIX, expected);
    assets_.render.SetPerspective(c.fovy, c.aspect, c.zNear, c.zFar);
    glGetFloatv(GL_PROJECTION_MATRIX, seen);
    EXPECT_EQ(std::memcmp(expected, seen, sizeof seen), 0) << c.fovy << " degrees, aspect " << c.aspect;
  }
}

// The custom set's own art: a seeded scene of it replays exactly and is not
// the Matrix1 art it falls back to; a picture's set, without meshes, draws
// its streams flat.
class CustomSceneDraw : public SceneDraw {
 protected:
  // The pixels of a seeded scene of the art, past its message.
  std::vector<std::uint8_t> DrawSeeded(const CustomGlyphArt& art, std::int32_t* streams3D = nullptr) {
    FakeClock clock;
    SceneAssets assets(art_.Source());
    EXPECT_EQ(assets.LoadCustom(art), S_OK);
    GlyphRainScene scene(options_, colors_, clock, assets);
    EXPECT_EQ(scene.Build(kSeed), S_OK);
    assets.PrepareContext(colors_);
    glViewport(0, 0, kWidth, kHeight);
    scene.Resize(kWidth, kHeight);
    clock.AdvanceSeconds(9.0);
    DrawFrames(scene, assets, clock, 60);
    if (streams3D != nullptr) {
      *streams3D = 0;
      for (const GlyphCell& cell : scene.Streams().Cells()) *streams3D += cell.is3D ? 1 : 0;
    }
    assets.ReleaseContext();
    return gl_.Pixels();
  }
  double Green(const std::vector<std::uint8_t>& rgba) const {
    return SharesOfKinds(rgba.data(), kWidth, kHeight, kGlRgba, 0, 0, 1, 1).green;
  }
};

TEST_F(CustomSceneDraw, CharactersReplayExactlyFlatAndIn3DInsteadOfTheMatrix1Glyphs) {
  options_.characterSet = CharsetCustom;
  const CustomGlyphArt art =
      BuildCharacterArt("\xD0\x90\xD0\x91\xD0\x96 0123 \xD7\x90\xD7\x91", FileBytes(kLatinFont), 0);
  ASSERT_TRUE(art.Usable());
  std::int32_t solid = 0;
  const std::vector<std::uint8_t> first = DrawSeeded(art, &solid);
  EXPECT_GT(Green(first), 0.03);
  EXPECT_GT(solid, 0);
  EXPECT_EQ(DrawSeeded(art), first);
  const std::vector<std::uint8_t> matrix1 = DrawSeeded(CustomGlyphArt::Refused(CustomArtError::FontNotFound));
  EXPECT_GT(Green(matrix1), 0.03);
  std::size_t differing = 0;
  for (std::size_t i = 0; i < first.size(); i += 4) differing += std::memcmp(&first[i], &matrix1[i], 3) != 0 ? 1 : 0;
  EXPECT_GT(static_cast<double>(differing) / (kWidth * kHeight), 0.01);
}

TEST_F(CustomSceneDraw, PictureGlyphsFallFlatOnly) {
  options_.characterSet = CharsetCustom;
  options_.glyph3DMode = Glyph3DMirrory;
  const CustomGlyphArt art = BuildPictureArt(GlyphSheet(240, 192, EveryGlyphCell()));
  ASSERT_TRUE(art.Usable());
  std::int32_t solid = -1;
  EXPECT_GT(Green(DrawSeeded(art, &solid)), 0.03);
  EXPECT_EQ(solid, 0);
}

TEST_F(SceneDraw, ArtIsFoundByItsResourceNameOnly) {
  Texture texture;
  EXPECT_EQ(LoadEmbeddedAsset(art_.Source(), &texture, "LOGO"), S_OK);
  EXPECT_EQ(texture.Width(), 256);
  EXPECT_EQ(LoadEmbeddedAsset(art_.Source(), &texture, "logo"), E_FAIL);
  EXPECT_EQ(LoadEmbeddedAsset(art_.Source(), &texture, nullptr), E_FAIL);

  const LinkedAssetSource empty{std::span<const LinkedAsset>{}};
  SceneAssets none(empty);
  EXPECT_EQ(none.Load(GlyphGroup::A), E_FAIL);  // no glyph meshes: no scene
}

}  // namespace
