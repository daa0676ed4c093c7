#include "AssetCatalog.h"

#include <cstdio>
#include <memory>

#include "AtlasCharacters.h"
#include "FontFiles.h"
#include "assets/glyphs/GlyphAtlas.h"
#include "assets/glyphs/GlyphExtrusion.h"
#include "assets/glyphs/MessageFontStyle.h"
#include "PictureArt.h"
#include "SolidShapes.h"

namespace {

constexpr int kAtlasSize = 512;
constexpr int kFontSize = 256;
constexpr int kMirrorBallSize = 256;
constexpr int kSparkSize = 32;
constexpr int kLogoWidth = 256;
constexpr int kLogoHeight = 64;
constexpr float kCellUnits = 10.0f;  // scene units of one glyph cell (the flat glyph quad)
constexpr float kGlyphDepth = 2.5f;  // scene units from front to back of a 3D glyph
// The stored environment map ends this many bytes short of its last (top)
// row; the reader fills them with zeros. Kept so that the record has the
// stored map's exact length.
constexpr std::size_t kMirrorBallShortBytes = 12;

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
    for (const FontFace* f : {&typewriter, &kana, &sevenSegment, &fourteenSegment, &decorative, &overlay, &banner}) {
      if (!f->IsOpen()) {
        std::fprintf(stderr, "assetgen: cannot open font %s (see tools/assetgen/FONTS.md)\n", f->Path().c_str());
        ok = false;
      }
    }
    return ok;
  }
};

// Glyph atlases for the rain, drawn narrowed for the square quads.
AtlasStyle RainStyle(float squash) {
  AtlasStyle style;
  style.squash = squash;
  style.placement = CellPlacement::Centred;
  style.fill = 0.8f;
  style.margin = 4.0f;
  style.glow = 0.7f;
  style.glowRadius = 3.0f;
  return style;
}

AtlasStyle TypewriterStyle() {
  AtlasStyle style;
  style.squash = 2.0f / 3.0f;
  style.fill = 0.9f;
  return style;
}

AtlasStyle KanaStyle() {
  AtlasStyle style = RainStyle(0.5f);  // the narrow look of half-width katakana
  style.fill = 0.84f;
  style.emboldenEm = 0.035f;
  return style;
}

AtlasStyle SegmentStyle() { return RainStyle(2.0f / 3.0f); }

AtlasStyle OverlayStyle() {
  AtlasStyle style;
  style.width = style.height = kFontSize;
  style.fill = 0.92f;
  style.margin = 1.0f;
  return style;
}

std::string MeshName(const char* prefix, int number) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%02d", prefix, number);
  return name;
}

// 3D glyphs cut from the same outlines as the atlas: each the size and shape
// the flat glyph has on its quad.
std::vector<MeshData> ExtrudeCells(const std::vector<AtlasCell>& cells, const AtlasStyle& style,
                                   const std::vector<int>& meshCells, bool firstIsText) {
  const AtlasLayout layout = LayOutAtlas(cells, style, kMeshTolerance);
  const float unitsPerPixel = kCellUnits / layout.cellHeight;
  const float across = style.squash * layout.cellHeight / layout.cellWidth * unitsPerPixel;
  std::vector<MeshData> meshes;
  int number = 1;
  for (int cell : meshCells) {
    const GlyphShape shape =
        Transformed(layout.shapes[static_cast<std::size_t>(cell)], across, 0.0f, unitsPerPixel, 0.0f);
    MeshData mesh = ExtrudeShape(shape, kGlyphDepth);
    CentreMesh(mesh);
    MapFrontTexture(mesh);
    if (firstIsText && meshes.empty()) {
      mesh.name = "Text01";
    } else {
      mesh.name = MeshName("Mesh", number++);
    }
    meshes.push_back(std::move(mesh));
  }
  return meshes;
}

std::vector<MeshData> InvaderSolids() {
  std::vector<MeshData> meshes;
  meshes.push_back(MakeBox("Box02", 7.0f, 7.0f, 7.0f));
  meshes.push_back(MakeGeoSphere("GeoSphere01", 4.5f, 2, true));
  meshes.push_back(MakeCone("Cone01", 4.0f, 9.0f, 24, true));
  meshes.push_back(MakeGeoSphere("GeoSphere02", 4.5f, 1, false));
  meshes.push_back(MakeCone("Cone02", 4.5f, 8.0f, 6, false));
  return meshes;
}

bool AddTexture(std::vector<GeneratedAsset>& assets, const std::string& resource, const std::string& storedName,
                Image picture, std::size_t shortBy = 0) {
  GeneratedAsset asset;
  asset.resourceName = resource;
  asset.fileName = resource + ".tex";
  asset.payload = TextureRecordBytes(picture, storedName);
  if (asset.payload.size() <= shortBy) return false;
  asset.payload.resize(asset.payload.size() - shortBy);
  asset.picture = std::move(picture);
  assets.push_back(std::move(asset));
  return true;
}

bool AddMeshSet(std::vector<GeneratedAsset>& assets, const std::string& resource, std::vector<MeshData> meshes) {
  GeneratedAsset asset;
  asset.resourceName = resource;
  asset.fileName = resource;
  asset.payload = MeshSetRecordBytes(meshes);
  if (asset.payload.empty()) return false;
  asset.meshes = std::move(meshes);
  assets.push_back(std::move(asset));
  return true;
}

}  // namespace

bool GenerateAssets(std::vector<GeneratedAsset>& assets) {
  const auto fonts = std::make_unique<Fonts>();
  if (!fonts->AllOpen()) return false;
  const std::vector<AtlasCell> typewriter = TextLayoutCells(fonts->typewriter);
  const std::vector<AtlasCell> kana = KanaCells(fonts->kana);
  const std::vector<AtlasCell> segments = SegmentCells(fonts->sevenSegment, fonts->fourteenSegment);

  bool ok = true;
  ok = ok && AddTexture(assets, "BAR", "", DrawMirrorBall(kMirrorBallSize), kMirrorBallShortBytes);
  ok = ok && AddTexture(assets, "COURIER", "courier-a.bmp", DrawAtlas(LayOutAtlas(typewriter, TypewriterStyle())));
  ok =
      ok && AddMeshSet(assets, "COURIER.MHG", ExtrudeCells(typewriter, TypewriterStyle(), TypewriterMeshCells(), true));
  ok = ok &&
       AddTexture(assets, "F", "font1-a.bmp", DrawAtlas(LayOutAtlas(TextLayoutCells(fonts->overlay), OverlayStyle())));
  ok = ok && AddTexture(assets, "INVADERS", "invaders-a.bmp", DrawInvaderAtlas(kAtlasSize));
  ok = ok && AddMeshSet(assets, "INVADERS.MHG", InvaderSolids());
  ok = ok && AddTexture(assets, "LOGO", "logo.bmp", DrawLogo(fonts->banner, kLogoWidth, kLogoHeight));
  ok = ok && AddTexture(assets, "MATRIX", "matrix-a.bmp", DrawAtlas(LayOutAtlas(kana, KanaStyle())));
  ok = ok && AddMeshSet(assets, "MATRIX.MHG", ExtrudeCells(kana, KanaStyle(), KanaMeshCells(), false));
  ok = ok && AddTexture(assets, "MCODE", "mcode-a.bmp", DrawAtlas(LayOutAtlas(segments, SegmentStyle())));
  ok = ok && AddMeshSet(assets, "MCODE.MHG", ExtrudeCells(segments, SegmentStyle(), SegmentMeshCells(), false));
  ok = ok && AddTexture(assets, "VELDRA", "veldra-a.bmp",
                        DrawAtlas(LayOutAtlas(TextLayoutCells(fonts->decorative), MessageFontStyle())));
  ok = ok && AddTexture(assets, "SPARK", "spark-a.bmp", DrawSpark(kSparkSize));
  if (!ok) std::fprintf(stderr, "assetgen: a record could not be written\n");
  return ok;
}
