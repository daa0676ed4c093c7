#include "effect/SceneAssets.h"

#include <new>
#include <string>

#include "assets/PrimitiveKind.h"
#include "assets/glyphs/StoredMeshes.h"
#include "assets/glyphs/Image.h"
#include "effect/EffectResources.h"
#include "effect/GlyphStreams.h"

namespace {
constexpr float kNearPlane = 1.0f, kFarPlane = 2500.0f;
constexpr float kSparkHalf = 20.0f;  // spark quad: 40 x 40
constexpr float kGlyphHalf = 5.0f;   // flat glyph quad: 10 x 10
constexpr AtlasCellRect kWholeTexture = {0, 1, 0, 1};
// The fringe a quad's cut may drop, as texel alpha of 255: at most an eighth
// opaque around a glyph, whose strokes are what the eye takes for its edge;
// at most 8 around the soft glow of a spark (4 of 255 at the spark's half
// opacity), where a larger step would show the sprite's square edge.
constexpr std::uint8_t kFaintestGlyphAlpha = 32, kFaintestSparkAlpha = 8;

// Room for one quad with texture coordinates.
bool AllocateQuad(Mesh& quad) {
  if (FAILED(quad.AllocatePrimitives(kPrimitiveQuads, 1)) ||
      FAILED(quad.AllocateVertices(4, false, true, false, false))) {
    return false;
  }
  quad.SetQuadIndices(0, 0, 1, 2, 3);
  return true;
}

// Corners counter-clockwise from the lower left.
void SetQuad(Mesh& mesh, const GlyphQuad& q) {
  mesh.SetVertex(0, q.u0, q.v0, q.x0, q.y0, 0);
  mesh.SetVertex(1, q.u1, q.v0, q.x1, q.y0, 0);
  mesh.SetVertex(2, q.u1, q.v1, q.x1, q.y1, 0);
  mesh.SetVertex(3, q.u0, q.v1, q.x0, q.y1, 0);
}
}  // namespace

SceneAssets::SceneAssets(const AssetSource& source)
    : render(source), flatBatch(new (std::nothrow) FlatGlyphBatch), source_(source) {}

void SceneAssets::LoadFixedTextures() {
  LoadEmbeddedAsset(source_, &logo, LogoResource().c_str());
  LoadEmbeddedAsset(source_, &overlayFont, OverlayFontResource().c_str());
  LoadEmbeddedAsset(source_, &reflectionMap, ReflectionMapResource().c_str());
  LoadEmbeddedAsset(source_, &messageFont, MessageFontResource().c_str());
  LoadEmbeddedAsset(source_, &spark, SparkResource().c_str());
}

HRESULT SceneAssets::Load(GlyphGroup group) {
  LoadFixedTextures();
  LoadEmbeddedAsset(source_, &glyphAtlas, GlyphAtlasResource(group).c_str());
  if (FAILED(LoadEmbeddedAsset(source_, &glyphMeshes, GlyphMeshResource(group).c_str())) ||
      glyphMeshes.Count() == 0) {
    return E_FAIL;
  }
  return FinishLoad();
}

HRESULT SceneAssets::LoadCustom(const CustomGlyphArt& art) {
  if (!art.Usable()) return Load(GlyphGroup::A);
  LoadFixedTextures();
  try {
    const std::vector<std::uint8_t> pixels = BottomUpPixels(art.atlas);
    if (FAILED(glyphAtlas.SetImage(art.atlas.width, art.atlas.height, art.atlas.channels, pixels.data())) ||
        !AppendStoredMeshes(art.meshes, glyphMeshes)) {
      return E_OUTOFMEMORY;
    }
    customCells_.assign(art.usableCells.begin(), art.usableCells.end());
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  return FinishLoad();
}

HRESULT SceneAssets::FinishLoad() {
  if (!flatBatch || !AllocateQuad(sparkQuad)) return E_OUTOFMEMORY;
  SetQuad(sparkQuad, FullQuad(kSparkHalf, kWholeTexture));
  for (std::int32_t s = 0; s < kAtlasCells; ++s) glyphQuads_[static_cast<std::size_t>(s)] = FullQuad(kGlyphHalf, AtlasCell(s));
  return S_OK;
}

// Glyphs of an atlas that could not be had draw nothing.
void SceneAssets::LoadMessage(const EffectOptions& options, const MessageSystem& system) {
  messageAtlases.clear();
  for (std::vector<MessageGlyph>& line : messageLines) line.clear();
  try {
    MessageArt art = BuildMessageArt(options.messageLine1, options.messageLine2, system);
    messageLines = std::move(art.lines);
    for (const Image& atlas : art.atlases) {
      auto texture = std::make_unique<Texture>();
      const std::vector<std::uint8_t> pixels = BottomUpPixels(atlas);
      if (FAILED(texture->SetImage(atlas.width, atlas.height, atlas.channels, pixels.data()))) break;
      messageAtlases.push_back(std::move(texture));
    }
  } catch (const std::bad_alloc&) {
  }
}

void SceneAssets::UseGlyphProjection() { render.SetPerspective(kFieldOfView, kAspect, kNearPlane, kFarPlane); }

void SceneAssets::PrepareContext(const ColorVectors& colors) {
  render.SetCapability(GL_NORMALIZE, true);
  freshBuffers_ = kSwapBuffers;
  UseGlyphProjection();
  render.LoadIdentity();
  render.SetShadeModel(GL_SMOOTH);
  render.SetPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  render.SetCullFace(GL_BACK);
  render.SetCapability(GL_CULL_FACE, true);
  render.SetCapability(GL_DEPTH_TEST, true);
  render.SetCapability(GL_TEXTURE_2D, true);
  render.SetCapability(GL_BLEND, false);
  render.SetCapability(GL_ALPHA_TEST, false);
  render.SetCapability(GL_LIGHTING, false);
  render.SetClearColor(colors.background.x, colors.background.y, colors.background.z, 1.0f);
  render.SetColor(1, 1, 1, 1);

  const std::string skin = MeshTextureName();
  for (std::uint32_t i = 0; i < glyphMeshes.Count(); ++i) {
    Mesh* mesh = glyphMeshes.MeshAt(i);
    mesh->SetTextureName(skin.c_str(), 0);
    render.AttachMeshTexture(mesh);
  }
  // Names of an earlier context are void in a new one: forget them and bind
  // each texture once, which uploads it.
  for (Texture* t : {&logo, &overlayFont, &reflectionMap, &messageFont, &spark, &glyphAtlas}) {
    t->SetGLName(0);
    render.BindTexture(t);
  }
  for (const std::unique_ptr<Texture>& t : messageAtlases) {
    t->SetGLName(0);
    render.BindTexture(t.get());
  }
  // From the pixels as uploaded: an upload may have rescaled them.
  SetQuad(sparkQuad, ShownQuad(spark, kSparkHalf, kWholeTexture, kFaintestSparkAlpha));
  for (std::int32_t s = 0; s < kAtlasCells; ++s) {
    glyphQuads_[static_cast<std::size_t>(s)] = ShownQuad(glyphAtlas, kGlyphHalf, AtlasCell(s), kFaintestGlyphAlpha);
  }
}

GlyphQuad SceneAssets::GlyphQuadOf(std::int32_t symbol) const {
  if (symbol >= 0 && symbol < kAtlasCells) return glyphQuads_[static_cast<std::size_t>(symbol)];
  return FullQuad(kGlyphHalf, AtlasCell(symbol));
}

void SceneAssets::ReleaseContext() {
  for (std::uint32_t i = 0; i < glyphMeshes.Count(); ++i) render.DetachMeshTexture(glyphMeshes.MeshAt(i));
}

void SceneAssets::ClearPicture(bool trails) {
  if (!trails || freshBuffers_ > 0) {
    glClear(GL_COLOR_BUFFER_BIT);
    if (freshBuffers_ > 0) --freshBuffers_;
  }
}
