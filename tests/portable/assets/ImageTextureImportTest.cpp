// Picture files as textures: power-of-two reduction, rows and channels, both
// alpha conventions and the refusals, over fixtures written in every format.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "support/PictureWriters.h"
#include "assets/ImageTextureImport.h"
#include "assets/Texture.h"
#include "support/CaseName.h"

namespace {

// Files and resources held in memory, by name.
class MemoryPictures final : public PictureSource {
 public:
  // Files and resources are kept apart, so a case can offer the same name in one and not in the
  // other.
  std::map<std::string, Bytes> files;
  std::map<std::string, Bytes> resources;

  bool ReadFile(const char* path, std::vector<std::uint8_t>& bytes) const override { return Find(files, path, bytes); }
  bool ReadResource(const char* name, std::vector<std::uint8_t>& bytes) const override {
    return Find(resources, name, bytes);
  }

 private:
  // A missing name leaves the caller's bytes untouched. A found one is copied, so the same picture
  // can be read again for a later comparison.
  static bool Find(const std::map<std::string, Bytes>& from, const char* name, std::vector<std::uint8_t>& bytes) {
    const auto it = from.find(name);
    if (it == from.end()) return false;
    bytes = it->second;
    return true;
  }
};

// A picture with a horizontal ramp of red, so an alpha taken from red is not
// the same everywhere, and a different green and blue.
DecodedPicture Ramp(std::uint32_t width, std::uint32_t height, std::uint8_t green) {
  DecodedPicture p;
  AllocatePicture(p, width, height);
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      std::uint8_t* out = p.Pixel(x, y);
      // The bytes run blue, green, red. Blue falls by 32 a row, from 255 in row 0 to 31 in row 7;
      // from row 8 on it wraps round to 255 again.
      out[0] = static_cast<std::uint8_t>(255 - 32 * y);
      out[1] = green;
      // At width 16 red rises by 17 a column, from 0 to 255. The divisor becomes 1 for a single
      // column, which would otherwise divide by zero.
      out[2] = static_cast<std::uint8_t>(x * 255 / (width > 1 ? width - 1 : 1));
    }
  }
  return p;
}

// The same picture imported alone: what a merge must reproduce.
std::unique_ptr<Texture> ImportAlone(const MemoryPictures& pictures, const std::string& path) {
  // Passing false leaves out the alpha handling, so even a "-a" name gives the plain three
  // channels that ExpectMerged reads.
  auto texture = std::make_unique<Texture>();
  EXPECT_EQ(ImportImageTexture(texture.get(), path.c_str(), false, pictures), S_OK) << path;
  return texture;
}

struct Fixture {
  MemoryPictures pictures;
  std::string path;
  // Borrowed from the running test's parameter, which outlives the fixture.
  const PictureFormat* format;

  // For the stem "glyphs" and the extension "png" this gives "art/glyphs.png". A companion needs
  // the same extension, so cases build both names here.
  std::string Named(const char* stem) const { return std::string("art/") + stem + "." + format->extension; }
  void File(const char* stem, const DecodedPicture& picture) { pictures.files[Named(stem)] = format->write(picture); }
};

// The first function fills the pictures and must set the path. The second sees the same fixture
// after the import, so it can import the sources again for comparison.
struct ImportCase {
  const char* name;
  std::function<void(Fixture&)> arrange;
  std::function<void(const Fixture&, HRESULT, const Texture&)> check;
};
DRZ_PRINT_CASE_BY_NAME(ImportCase)

void ExpectShape(const Texture& texture, std::int32_t width, std::int32_t height, std::int32_t channels) {
  EXPECT_EQ(texture.Width(), width);
  EXPECT_EQ(texture.Height(), height);
  EXPECT_EQ(texture.Channels(), channels);
  ASSERT_TRUE(texture.HasPixels());
  EXPECT_EQ(texture.PixelBytes(), static_cast<std::uint32_t>(width * height * channels));
}

// The state after a failed import that has already let go of the old picture.
void ExpectEmpty(const Texture& texture) {
  EXPECT_EQ(texture.Width(), 0);
  EXPECT_EQ(texture.Height(), 0);
  EXPECT_EQ(texture.Channels(), 0);
  EXPECT_FALSE(texture.HasPixels());
}

// Every pixel: colours of `colours` at its channel count, alpha = red of `alpha`.
void ExpectMerged(const Texture& merged, const Texture& colours, const Texture& alpha) {
  ExpectShape(merged, colours.Width(), colours.Height(), 4);
  // The merged pixels advance by four bytes and both sources by three, so one index serves all of
  // them with different strides.
  const auto pixels = static_cast<std::size_t>(merged.Width() * merged.Height());
  for (std::size_t i = 0; i < pixels; ++i) {
    for (std::size_t c = 0; c < 3; ++c) ASSERT_EQ(merged.Pixels()[4 * i + c], colours.Pixels()[3 * i + c]) << i;
    ASSERT_EQ(merged.Pixels()[4 * i + 3], alpha.Pixels()[3 * i]) << i;
  }
}

const ImportCase kCases[] = {
    {"reduces 300 x 200 to 256 x 128",
     [](Fixture& f) {
       f.path = f.Named("glyphs");
       f.File("glyphs", Ramp(300, 200, 90));
     },
     [](const Fixture& f, HRESULT result, const Texture& texture) {
       EXPECT_EQ(result, S_OK);
       // Each side drops to the largest power of two that fits: 300 to 256 and 200 to 128.
       ExpectShape(texture, 256, 128, 3);
       EXPECT_EQ(texture.Name(), f.path);
       EXPECT_TRUE(texture.UploadPending());
     }},
    {"keeps 1 x 1",
     [](Fixture& f) {
       f.path = f.Named("dot");
       f.File("dot", PatternPicture(1, 1, 1));
     },
     [](const Fixture&, HRESULT result, const Texture& texture) {
       EXPECT_EQ(result, S_OK);
       ExpectShape(texture, 1, 1, 3);
     }},
    {"stores rows bottom first as R G B",
     [](Fixture& f) {
       f.path = f.Named("rows");
       f.File("rows", Ramp(16, 8, 90));
     },
     [](const Fixture& f, HRESULT result, const Texture& texture) {
       EXPECT_EQ(result, S_OK);
       ExpectShape(texture, 16, 8, 3);
       const int tolerance = f.format->lossless ? 0 : 24;  // JPEG blurs colours between pixels
       // Texture row 7 is the picture's top row: blue 255 there, red 0 at its left.
       const std::uint8_t* topLeft = texture.Pixels() + 7 * 16 * 3;
       // Row 0 is the picture's bottom row, and column 15 is its right end, where red reaches 255.
       const std::uint8_t* bottomRight = texture.Pixels() + 15 * 3;
       EXPECT_NEAR(topLeft[0], 0, tolerance);
       EXPECT_NEAR(topLeft[1], 90, tolerance);
       EXPECT_NEAR(topLeft[2], 255, tolerance);
       EXPECT_NEAR(bottomRight[0], 255, tolerance);
       EXPECT_NEAR(bottomRight[2], 255 - 32 * 7, tolerance);
     }},
    {"companion gives the alpha",
     [](Fixture& f) {
       f.path = f.Named("glyphs");
       f.File("glyphs", Ramp(16, 8, 90));
       // Green is 10 here and 90 in the main picture, so colours taken from the companion by
       // mistake would show.
       DecodedPicture alpha = Ramp(16, 8, 10);
       f.File("glyphs_a", alpha);
     },
     [](const Fixture& f, HRESULT result, const Texture& texture) {
       EXPECT_EQ(result, S_OK);
       ExpectMerged(texture, *ImportAlone(f.pictures, f.path), *ImportAlone(f.pictures, f.Named("glyphs_a")));
     }},
    {"a -a name is its own alpha",
     [](Fixture& f) {
       f.path = f.Named("glyphs-a");
       f.File("glyphs-a", Ramp(16, 8, 90));
     },
     [](const Fixture& f, HRESULT result, const Texture& texture) {
       EXPECT_EQ(result, S_OK);
       const auto alone = ImportAlone(f.pictures, f.path);
       ExpectMerged(texture, *alone, *alone);
     }},
    {"a -a name with a companion takes its own alpha last",
     [](Fixture& f) {
       f.path = f.Named("glyphs-a");
       f.File("glyphs-a", Ramp(16, 8, 90));
       DecodedPicture companion = Ramp(16, 8, 10);
       // Index 2 of each pixel is red, from which alpha is taken. A constant 7 differs from the
       // ramp, so the check fails if the companion's alpha is the one that stays.
       for (std::size_t i = 2; i < companion.bgra.size(); i += 4) companion.bgra[i] = 7;
       f.File("glyphs-a_a", companion);
     },
     [](const Fixture& f, HRESULT result, const Texture& texture) {
       EXPECT_EQ(result, S_OK);
       const auto alone = ImportAlone(f.pictures, f.path);
       ExpectMerged(texture, *alone, *alone);
     }},
    {"companion of another size is ignored",
     [](Fixture& f) {
       f.path = f.Named("glyphs");
       f.File("glyphs", Ramp(16, 8, 90));
       // Half the width of the main picture, so its pixels cannot be paired and the result keeps
       // three channels.
       f.File("glyphs_a", Ramp(8, 8, 10));
     },
     [](const Fixture&, HRESULT result, const Texture& texture) {
       EXPECT_EQ(result, S_OK);
       ExpectShape(texture, 16, 8, 3);
     }},
    {"resource of the name when there is no file",
     [](Fixture& f) {
       f.path = f.Named("glyphs");
       f.pictures.resources[f.path] = f.format->write(Ramp(4, 4, 90));
     },
     [](const Fixture&, HRESULT result, const Texture& texture) {
       EXPECT_EQ(result, S_OK);
       ExpectShape(texture, 4, 4, 3);
     }},
    {"resource of the name when the file does not decode",
     [](Fixture& f) {
       f.path = f.Named("glyphs");
       // The file is found but is no picture, so the import must go on to the resource. The
       // resource's 4 x 2 shape shows that it was used.
       f.pictures.files[f.path] = Bytes(40, 0x5A);
       f.pictures.resources[f.path] = f.format->write(Ramp(4, 2, 90));
     },
     [](const Fixture&, HRESULT result, const Texture& texture) {
       EXPECT_EQ(result, S_OK);
       ExpectShape(texture, 4, 2, 3);
     }},
    {"a .TEX name is refused at once",
     [](Fixture& f) {
       f.path = "art/GLYPHS.TEX";
       // The bytes are a valid picture, so the name alone causes the refusal.
       f.pictures.files[f.path] = f.format->write(Ramp(4, 4, 90));
     },
     [](const Fixture&, HRESULT result, const Texture& texture) {
       EXPECT_EQ(result, E_FAIL);
       ExpectShape(texture, 2, 2, 4);  // the texture as it was
     }},
    {"no file and no resource", [](Fixture& f) { f.path = f.Named("nowhere"); },
     [](const Fixture&, HRESULT result, const Texture& texture) {
       EXPECT_EQ(result, E_FAIL);
       // Unlike the refused name, a failed search empties the texture that was there before.
       ExpectEmpty(texture);
     }},
};

// Each case runs once for each picture format, so the checks must hold for lossy formats as well.
class ImageTextureImportTest : public ::testing::TestWithParam<std::tuple<ImportCase, PictureFormat>> {};

TEST_P(ImageTextureImportTest, Imports) {
  const auto& [importCase, format] = GetParam();
  Fixture fixture{{}, {}, &format};
  importCase.arrange(fixture);
  Texture texture;
  // Something to lose: a texture that is not new.
  const std::uint8_t old[16] = {};
  // A 2 x 2 picture goes in first, so a check can tell a texture left alone from one that was
  // emptied.
  ASSERT_EQ(texture.SetImage(2, 2, 4, old), S_OK);
  texture.SetGLName(5);
  const HRESULT result = ImportImageTexture(&texture, fixture.path.c_str(), true, fixture.pictures);
  importCase.check(fixture, result, texture);
  if (SUCCEEDED(result)) {
    // The name 5 set above must be gone, since it belonged to the replaced picture.
    EXPECT_EQ(texture.GLName(), 0u);
  }
}

// Test names may hold just letters, digits and underscores, so "keeps 1 x 1" becomes
// "keeps_1_x_1". The format's name goes in front to keep the same case apart between formats.
std::string ImportCaseName(const ::testing::TestParamInfo<std::tuple<ImportCase, PictureFormat>>& info) {
  std::string name = std::string(std::get<1>(info.param).name) + "_" + std::get<0>(info.param).name;
  for (char& c : name) {
    // The cast matters because isalnum is undefined for negative char values.
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageTextureImportTest,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::ValuesIn(TrueColourFormats())),
                         ImportCaseName);

TEST(MergeAlphaImageTest, KeepsTheColoursOfATextureThatHasAlpha) {
  MemoryPictures pictures;
  pictures.files["a.png"] = WritePng(Ramp(4, 2, 90));
  Texture texture;
  // The first two pixels are 1 2 3 4 and 5 6 7 8, and the rest are zero. A merge may change just
  // the fourth byte of each.
  const std::uint8_t rgba[4 * 2 * 4] = {1, 2, 3, 4, 5, 6, 7, 8};
  ASSERT_EQ(texture.SetImage(4, 2, 4, rgba), S_OK);
  ASSERT_EQ(MergeAlphaImage(&texture, "a.png", pictures), S_OK);
  const auto alpha = ImportAlone(pictures, "a.png");
  EXPECT_EQ(texture.Pixels()[0], 1);
  EXPECT_EQ(texture.Pixels()[4], 5);
  EXPECT_EQ(texture.Pixels()[6], 7);
  // The second pixel's alpha was 8 and becomes the red of column 1, which is 1 * 255 / 3 = 85.
  EXPECT_EQ(texture.Pixels()[7], alpha->Pixels()[3]);
  EXPECT_EQ(MergeAlphaImage(&texture, "missing.png", pictures), E_FAIL);
}

}  // namespace
