#include "effect/SceneAssets.h"

#include <new>
#include <string>

#include "assets/PrimitiveKind.h"
#include "effect/EffectResources.h"
#include "effect/GlyphStreams.h"

namespace {
constexpr float kNearPlane = 1.0f, kFarPlane = 2500.0f;
constexpr float kSparkHalf = 20.0f;  // spark quad: 40 x 40

// One quad with texture coordinates, corners counter-clockwise from the lower left.
bool BuildQuad(Mesh& quad, float half) {
  if (FAILED(quad.AllocatePrimitives(kPrimitiveQuads, 1)) ||
      FAILED(quad.AllocateVertices(4, false, true, false, false))) {
    return false;
  }
  quad.SetQuadIndices(0, 0, 1, 2, 3);
  quad.SetVertex(0, 0, 0, -half, -half, 0);
  quad.SetVertex(1, 1, 0, half, -half, 0);
  quad.SetVertex(2, 1, 1, half, half, 0);
  quad.SetVertex(3, 0, 1, -half, half, 0);
  return true;
}
}  // namespace

SceneAssets::SceneAssets(const AssetSource& source)
    : render(source), flatBatch(new (std::nothrow) FlatGlyphBatch), source_(source) {}

HRESULT SceneAssets::Load(GlyphGroup group) {
  LoadEmbeddedAsset(source_, &logo, LogoResource().c_str());
  LoadEmbeddedAsset(source_, &overlayFont, OverlayFontResource().c_str());
  LoadEmbeddedAsset(source_, &reflectionMap, ReflectionMapResource().c_str());
  LoadEmbeddedAsset(source_, &messageFont, MessageFontResource().c_str());
  LoadEmbeddedAsset(source_, &spark, SparkResource().c_str());
  LoadEmbeddedAsset(source_, &glyphAtlas, GlyphAtlasResource(group).c_str());
  if (FAILED(LoadEmbeddedAsset(source_, &glyphMeshes, GlyphMeshResource(group).c_str())) ||
      glyphMeshes.Count() == 0) {
    return E_FAIL;
  }
  if (!flatBatch || !BuildQuad(sparkQuad, kSparkHalf)) return E_OUTOFMEMORY;
  return S_OK;
}

void SceneAssets::UseGlyphProjection() { render.SetPerspective(kFieldOfView, kAspect, kNearPlane, kFarPlane); }

void SceneAssets::PrepareContext(const ColorVectors& colors) {
  glEnable(GL_NORMALIZE);
  freshBuffers_ = kSwapBuffers;
  UseGlyphProjection();
  glLoadIdentity();
  glShadeModel(GL_SMOOTH);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glCullFace(GL_BACK);
  render.SetCapability(GL_CULL_FACE, true);
  render.SetCapability(GL_DEPTH_TEST, true);
  render.SetCapability(GL_TEXTURE_2D, true);
  render.SetCapability(GL_BLEND, false);
  render.SetCapability(GL_ALPHA_TEST, false);
  render.SetCapability(GL_LIGHTING, false);
  glClearColor(colors.background.x, colors.background.y, colors.background.z, 1.0f);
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
}

void SceneAssets::ReleaseContext() {
  for (std::uint32_t i = 0; i < glyphMeshes.Count(); ++i) render.DetachMeshTexture(glyphMeshes.MeshAt(i));
}

void SceneAssets::ClearPicture(bool trails) {
  if (!trails || freshBuffers_ > 0) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (freshBuffers_ > 0) --freshBuffers_;
  }
}
