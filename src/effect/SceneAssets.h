#pragma once
// What every scene drawn on one OpenGL context shares: the effect's textures
// and glyph meshes, the render context with its texture cache, the spark
// quad, the flat-glyph batch, and which of the context's buffers are still
// to be cleared. Portable: it draws on any OpenGL 1.1 context and finds its
// art through an asset source.
//
// Life: Load once (no context needed), then PrepareContext on each new
// current context, ClearPicture before the scenes of a picture draw, and
// ReleaseContext before the context goes.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "assets/AssetSource.h"
#include "assets/Mesh.h"
#include "assets/MeshSet.h"
#include "assets/RenderContext.h"
#include "assets/Texture.h"
#include "assets/glyphs/CustomGlyphArt.h"
#include "effect/CharacterSets.h"
#include "effect/EffectOptions.h"
#include "effect/FlatGlyphBatch.h"
#include "effect/GlyphQuad.h"
#include "effect/MessageArt.h"
#include "effect/MessageSystem.h"

class SceneAssets {
 public:
  // The source must outlive the assets.
  explicit SceneAssets(const AssetSource& source);
  SceneAssets(const SceneAssets&) = delete;
  SceneAssets& operator=(const SceneAssets&) = delete;

  // The fixed textures, then the glyph atlas and the mesh set of the group.
  // Texture failures are not fatal: such a texture does not bind, and the
  // previous binding stays in effect when drawing. E_FAIL without meshes,
  // E_OUTOFMEMORY when the spark quad or the batch cannot be had.
  HRESULT Load(GlyphGroup group);
  // The same with the custom set's art (CustomArt.h) as glyph atlas and
  // meshes, and its usable cells as the only ones picked. A picture's art
  // has no meshes, which is no failure here: its streams are all flat.
  // Art that cannot be used loads group A's art (Matrix1) instead.
  HRESULT LoadCustom(const CustomGlyphArt& art);

  // The atlas cells glyph picking keeps to; empty: any cell.
  const std::vector<std::int32_t>& CustomCells() const { return customCells_; }
  // The intro message's two lines as the system reads them, with the extra
  // atlases of the characters the built-in message font lacks, drawn from
  // the system's fonts. Without memory for an atlas its characters are blanks.
  void LoadMessage(const EffectOptions& options, const MessageSystem& system);

  // Fixed state of the current context that every drawing step starts from:
  // normals normalised (sphere mapping reads them), the 50-degree
  // perspective at aspect 1.33, smooth shading, both faces filled, back faces
  // culled, depth test and 2D texturing on, blending, alpha test and lighting
  // off, the background as clear colour, white. Then the meshes' texture and
  // every texture is uploaded into this context, and the glyph and spark
  // quads are cut to what their textures, as uploaded, show. The viewport
  // is the caller's.
  void PrepareContext(const ColorVectors& colors);
  // Detaches the meshes' texture, whose GL texture belongs to the context.
  void ReleaseContext();

  // The glyphs' projection: 50 degrees vertical at aspect 1.33 (whatever the
  // viewport's shape), planes at 1 and 2500; the model-view matrix stays current.
  void UseGlyphProjection();

  // Clears the colour buffer before a picture; with trails it is kept (each
  // scene fades it), except in the first pictures of a context, so that its
  // buffers start cleared and the parts between viewports never show
  // anything else. The depth buffer is never cleared: nothing is drawn with
  // the depth test on (which also keeps depth from being written), so its
  // contents cannot reach a pixel, and clearing it would cost a pass over
  // the whole buffer in every picture.
  void ClearPicture(bool trails);

  // The quad of a flat glyph (10 x 10 units) showing an atlas cell: the
  // part of it that shows anything.
  GlyphQuad GlyphQuadOf(std::int32_t symbol) const;

  RenderContext render;
  Texture logo;
  Texture overlayFont;
  Texture reflectionMap;
  Texture messageFont;
  Texture spark;
  Texture glyphAtlas;
  MeshSet glyphMeshes;
  std::array<std::vector<MessageGlyph>, kMessageLines> messageLines;  // the characters, in order
  std::vector<std::unique_ptr<Texture>> messageAtlases;  // MessageGlyph::atlas 0 and up
  Mesh sparkQuad;  // the glow sprite of spark heads, 40 x 40 units, cut to what shows
  // Flat glyphs gathered for one draw; without it (no memory) Load fails.
  std::unique_ptr<FlatGlyphBatch> flatBatch;

 private:
  void LoadFixedTextures();
  // The quads and the batch, once the glyph art is in place.
  HRESULT FinishLoad();

  const AssetSource& source_;
  std::vector<std::int32_t> customCells_;
  std::array<GlyphQuad, kAtlasCells> glyphQuads_{};
  static constexpr std::int32_t kSwapBuffers = 2;
  std::int32_t freshBuffers_ = 0;  // buffers of the current context not yet cleared
};
