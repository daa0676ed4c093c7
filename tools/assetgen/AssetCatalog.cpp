/*
 * Builds the program's textures and 3D mesh sets from fonts and drawing code and collects them as
 * named records, each holding its stored bytes beside the picture or meshes they were made from.
 * The fonts are checked first, then characters are turned into cells, and a set that has both an
 * atlas and extruded meshes makes them from the same cells and the same style, so the two stay in
 * step. Records are added in a fixed order up to the first failure, so after a false result the
 * list may hold the records made before it.
 */
#include "AssetCatalog.h"

#include <cstdio>
#include <memory>

#include "AtlasCharacters.h"
#include "FontFiles.h"
#include "PictureArt.h"
#include "SolidShapes.h"
#include "assets/glyphs/GlyphAtlas.h"
#include "assets/glyphs/GlyphMeshes.h"
#include "assets/glyphs/MessageFontStyle.h"
#include "assets/glyphs/RainAtlasStyle.h"

namespace {

constexpr int kAtlasSize = 512;
// The side of the overlay font's atlas, not a type size.
constexpr int kFontSize = 256;
constexpr int kMirrorBallSize = 256;
constexpr int kSparkSize = 32;
constexpr int kLogoWidth = 256;
constexpr int kLogoHeight = 64;
// The stored environment map ends this many bytes short of its last (top)
// row; the reader fills them with zeros. Kept so that the record has the
// stored map's exact length.
constexpr std::size_t kMirrorBallShortBytes = 12;

// Keeps the faces together so that one check covers them before any drawing starts.
struct Fonts {
  FontFace typewriter{kTypewriterFont};
  FontFace kana{kKanaFont};
  FontFace sevenSegment{kSevenSegmentFont};
  FontFace fourteenSegment{kFourteenSegmentFont};
  FontFace decorative{kDecorativeFont};
  FontFace overlay{kOverlayFont};
  FontFace banner{kBannerFont};

  bool AllOpen() const {
    bool ok = true;
    // The loop goes on after a failure, so one run names every font that is missing. A face added
    // to the struct must be added to this list too, or its failure goes unreported.
    for (const FontFace* f : {&typewriter, &kana, &sevenSegment, &fourteenSegment, &decorative, &overlay, &banner}) {
      if (!f->IsOpen()) {
        std::fprintf(stderr, "assetgen: cannot open font %s (see tools/assetgen/FONTS.md)\n", f->Path().c_str());
        ok = false;
      }
    }
    return ok;
  }
};

// Used for the typewriter atlas and for both extrusion calls, so a change here reaches the flat
// and the solid glyphs together. Fields not set keep the defaults of AtlasStyle.
AtlasStyle TypewriterStyle() {
  AtlasStyle style;
  style.squash = 2.0f / 3.0f;
  style.fill = 0.9f;
  return style;
}

AtlasStyle OverlayStyle() {
  AtlasStyle style;
  // Sets the atlas size through the style, which the typewriter style leaves at its default.
  style.width = style.height = kFontSize;
  style.fill = 0.92f;
  style.margin = 1.0f;
  return style;
}

// The typewriter set's 3D glyphs: the first has the name the program's text
// looks up, the others are numbered from 1.
std::vector<MeshData> TypewriterMeshes(const std::vector<AtlasCell>& cells) {
  // The cell list must not be empty, and its first cell must yield a mesh, since both are reached
  // through front().
  std::vector<int> meshCells = TypewriterMeshCells();
  std::vector<MeshData> meshes = ExtrudeAtlasCells(cells, TypewriterStyle(), {meshCells.front()});
  meshes.front().name = "Text01";
  // The first cell is taken out so that it is not extruded twice and does not use up a number.
  // With mesh cells 5, 6 and 7, cell 5 becomes Text01, and 6 and 7 come from the second call as
  // numbers 1 and 2.
  meshCells.erase(meshCells.begin());
  for (MeshData& mesh : ExtrudeAtlasCells(cells, TypewriterStyle(), meshCells)) meshes.push_back(std::move(mesh));
  return meshes;
}

// These solids are made from shapes rather than atlas cells, so their names are given here by
// hand.
std::vector<MeshData> InvaderSolids() {
  std::vector<MeshData> meshes;
  meshes.push_back(MakeBox("Box02", 7.0f, 7.0f, 7.0f));
  meshes.push_back(MakeGeoSphere("GeoSphere01", 4.5f, 2, true));
  meshes.push_back(MakeCone("Cone01", 4.0f, 9.0f, 24, true));
  meshes.push_back(MakeGeoSphere("GeoSphere02", 4.5f, 1, false));
  meshes.push_back(MakeCone("Cone02", 4.5f, 8.0f, 6, false));
  return meshes;
}

// The resource name labels the asset and its file, while storedName goes into the record itself.
// Nothing is added to the list on failure.
bool AddTexture(std::vector<GeneratedAsset>& assets, const std::string& resource, const std::string& storedName,
                Image picture, std::size_t shortBy = 0) {
  GeneratedAsset asset;
  asset.resourceName = resource;
  asset.fileName = resource + ".tex";
  asset.payload = TextureRecordBytes(picture, storedName);
  // Catches an empty payload, as 0 <= 0 holds when shortBy is 0, and keeps the subtraction below
  // from wrapping round. With shortBy 12, a payload of 100 bytes is cut to 88 and one of 12 is
  // refused.
  if (asset.payload.size() <= shortBy) return false;
  asset.payload.resize(asset.payload.size() - shortBy);
  // Moved only now, because the payload had to be made from the picture first.
  asset.picture = std::move(picture);
  assets.push_back(std::move(asset));
  return true;
}

bool AddMeshSet(std::vector<GeneratedAsset>& assets, const std::string& resource, std::vector<MeshData> meshes) {
  GeneratedAsset asset;
  asset.resourceName = resource;
  // Mesh resource names already carry their extension, so none is added as it is for textures.
  asset.fileName = resource;
  asset.payload = MeshSetRecordBytes(meshes);
  // An empty payload counts as failure, and the list is left as it was.
  if (asset.payload.empty()) return false;
  asset.meshes = std::move(meshes);
  assets.push_back(std::move(asset));
  return true;
}

}  // namespace

bool GenerateAssets(std::vector<GeneratedAsset>& assets) {
  const auto fonts = std::make_unique<Fonts>();
  // Returns before anything is added; AllOpen() has already printed which fonts are at fault.
  if (!fonts->AllOpen()) return false;
  // These three cell lists are kept because each serves an atlas and a mesh set further down.
  const std::vector<AtlasCell> typewriter = TextLayoutCells(fonts->typewriter);
  const std::vector<AtlasCell> kana = KanaCells(fonts->kana);
  const std::vector<AtlasCell> segments = SegmentCells(fonts->sevenSegment, fonts->fourteenSegment);

  // Each step is skipped once ok is false, along with the drawing in its arguments, so a failure
  // also saves the work that would follow.
  bool ok = true;
  // The one texture stored short; the others use the default of 0 and keep their full length.
  ok = ok && AddTexture(assets, "BAR", "", DrawMirrorBall(kMirrorBallSize), kMirrorBallShortBytes);
  ok = ok && AddTexture(assets, "COURIER", "courier-a.bmp", DrawAtlas(LayOutAtlas(typewriter, TypewriterStyle())));
  ok = ok && AddMeshSet(assets, "COURIER.MHG", TypewriterMeshes(typewriter));
  // The overlay font has an atlas but no mesh set, so its cells are made in place and not kept.
  ok = ok &&
       AddTexture(assets, "F", "font1-a.bmp", DrawAtlas(LayOutAtlas(TextLayoutCells(fonts->overlay), OverlayStyle())));
  ok = ok && AddTexture(assets, "INVADERS", "invaders-a.bmp", DrawInvaderAtlas(kAtlasSize));
  ok = ok && AddMeshSet(assets, "INVADERS.MHG", InvaderSolids());
  ok = ok && AddTexture(assets, "LOGO", "logo.bmp", DrawLogo(fonts->banner, kLogoWidth, kLogoHeight));
  ok = ok && AddTexture(assets, "MATRIX", "matrix-a.bmp", DrawAtlas(LayOutAtlas(kana, KanaAtlasStyle())));
  // Must use the same style as the atlas in the step before.
  ok = ok && AddMeshSet(assets, "MATRIX.MHG", ExtrudeAtlasCells(kana, KanaAtlasStyle(), KanaMeshCells()));
  ok = ok && AddTexture(assets, "MCODE", "mcode-a.bmp", DrawAtlas(LayOutAtlas(segments, SegmentAtlasStyle())));
  ok = ok && AddMeshSet(assets, "MCODE.MHG", ExtrudeAtlasCells(segments, SegmentAtlasStyle(), SegmentMeshCells()));
  ok = ok && AddTexture(assets, "VELDRA", "veldra-a.bmp",
                        DrawAtlas(LayOutAtlas(TextLayoutCells(fonts->decorative), MessageFontStyle())));
  ok = ok && AddTexture(assets, "SPARK", "spark-a.bmp", DrawSpark(kSparkSize));
  // Covers failed records only, since a font failure has returned earlier with its own message.
  if (!ok) std::fprintf(stderr, "assetgen: a record could not be written\n");
  return ok;
}
