// The glyphs of one picture: the flat and the 3D glyph passes. Flat glyphs
// are 10 x 10 quads cut from the glyph atlas; 3D glyphs are meshes, drawn in
// their colour ("Enabled") or with the sphere-mapped reflection picture
// ("Mirrory"); spark heads get a 40 x 40 glow sprite. Nothing is
// depth-tested: flat glyphs blend in the order of the sorted cell list and
// meshes rely on back-face culling. Flat glyphs between two sparks are sent
// as one batch of eye-space quads, which draws the same picture as one quad
// per glyph with far fewer GL calls. Glyph and spark quads are cut to the
// part of their texture that shows more than a faint fringe (SceneAssets),
// and fragments of alpha 0 are dropped by the alpha test before blending:
// those would have left their pixels as they were.
#include "assets/OpenGL.h"

#include "effect/GlyphRainScene.h"

namespace {
constexpr float kViewPullBack = 300.0f;  // the view moves the scene this far back toward the eye
constexpr float kSparkOpacity = 0.5f;

// A cell shows once its delay has run out. One whose opacity is 0 or below
// (the upper half of every stream) would be blended as fully transparent,
// leaving every pixel as it was, and its spark too; it is not sent at all,
// which halves the draw calls without changing the picture.
bool IsVisible(const GlyphCell& cell) { return cell.delay <= 0 && cell.alpha > 0.0f; }

void SetTexGen(RenderContext& rc, bool on) {
  rc.SetCapability(GL_TEXTURE_GEN_S, on);
  rc.SetCapability(GL_TEXTURE_GEN_T, on);
}

// Fragments of alpha 0 are not blended; they could not change a pixel. The
// caller has saved the enable bits; the reference value stays set, and
// nothing else in the system turns the alpha test on.
void DropTransparentFragments(RenderContext& rc) {
  rc.SetAlphaFunc(GL_GREATER, 0.0f);
  rc.SetCapability(GL_ALPHA_TEST, true);
}

// What the two glyph passes differ in; everything else they set alike.
struct GlyphPassState {
  bool sphereMapping;  // texture coordinates generated from the normals
  bool texturing;
  bool culling;        // back faces
};

// Saves the enable bits (the pass restores them with PopAttributes) and sets
// a glyph pass's state: unlit, blended by source alpha, texture modulated by
// the colour.
void BeginGlyphPass(RenderContext& rc, const GlyphPassState& pass) {
  rc.PushEnableBits();
  SetTexGen(rc, pass.sphereMapping);
  rc.SetCapability(GL_BLEND, true);
  rc.SetCapability(GL_TEXTURE_2D, pass.texturing);
  rc.SetCapability(GL_LIGHTING, false);
  rc.SetCapability(GL_CULL_FACE, pass.culling);
  rc.SetTextureMode(GL_MODULATE);
  rc.SetBlend(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}
}  // namespace

// M = view x translation(position), turned about the cell's own vertical axis
// when glyph rotation is on.
Matrix4 GlyphRainScene::CellMatrix(const Matrix4& view, const GlyphCell& cell) const {
  Matrix4 m;
  m.Copy(view);
  m.TranslateTo(cell);
  if (options_.glyphRotation != 0) m.RotateY(cell.angle);
  return m;
}

void GlyphRainScene::DrawGlyphs() {
  render_.LoadIdentity();
  assets_.UseGlyphProjection();
  render_.SetTexGenMode(GL_SPHERE_MAP);

  Matrix4 view;
  view.Copy(cameraMatrix_);
  view.Translate(0.0f, 0.0f, kViewPullBack);

  if (!assets_.flatBatch) return;

  // Off for good, outside any saved state: from the first picture on nothing
  // is depth-tested.
  render_.SetCapability(GL_DEPTH_TEST, false);

  DrawFlatPass(view);
  Draw3DPass(view);
}

// Draws the gathered flat glyphs with one call: their corners are already in
// eye space, so the model-view matrix is the identity while they are drawn.
// The colour array leaves the current colour undefined; every later step sets
// its own colour before drawing.
void GlyphRainScene::FlushFlatBatch() {
  FlatGlyphBatch& batch = *assets_.flatBatch;
  if (batch.Quads() == 0) return;
  render_.LoadIdentity();
  render_.SetClientArray(GL_VERTEX_ARRAY, true);
  render_.SetClientArray(GL_TEXTURE_COORD_ARRAY, true);
  render_.SetClientArray(GL_COLOR_ARRAY, true);
  render_.SetClientArray(GL_NORMAL_ARRAY, false);
  render_.SetArrayPointer(GL_VERTEX_ARRAY, 3, batch.Positions());
  render_.SetArrayPointer(GL_TEXTURE_COORD_ARRAY, 2, batch.TexCoords());
  render_.SetArrayPointer(GL_COLOR_ARRAY, 4, batch.Colors());
  glDrawArrays(GL_QUADS, 0, batch.Quads() * FlatGlyphBatch::kCorners);
  render_.SetClientArray(GL_COLOR_ARRAY, false);
  batch.Clear();
}

// Adds the glyph to the batch, drawing the batch first when it is full.
void GlyphRainScene::DrawFlatGlyph(const Matrix4& m, const GlyphCell& cell) {
  FlatGlyphBatch& batch = *assets_.flatBatch;
  const GlyphQuad quad = assets_.GlyphQuadOf(cell.symbol);
  if (!batch.Add(m, quad, cell.color, cell.alpha)) {
    FlushFlatBatch();
    batch.Add(m, quad, cell.color, cell.alpha);
  }
}

// The glow sprite of a spark head, at the cell's matrix (already loaded),
// textured and unlit whatever the pass has set; the pass's texture, if it has
// one, is bound again afterwards.
void GlyphRainScene::DrawSpark(const GlyphCell& cell, Texture* passTexture) {
  render_.SetColor(cell.color[0], cell.color[1], cell.color[2], cell.alpha * kSparkOpacity);
  render_.PushEnableBits();
  render_.SetCapability(GL_TEXTURE_2D, true);
  render_.SetCapability(GL_LIGHTING, false);
  SetTexGen(render_, false);
  DropTransparentFragments(render_);
  render_.BindTexture(&assets_.spark);
  render_.DrawMesh(&assets_.sparkQuad);
  if (passTexture) render_.BindTexture(passTexture);
  render_.PopAttributes();
}

// Glyph quads blended in list order; a spark is drawn right after its glyph,
// so the glyphs gathered so far go first.
void GlyphRainScene::DrawFlatPass(const Matrix4& view) {
  BeginGlyphPass(render_, {.sphereMapping = false, .texturing = true, .culling = false});
  DropTransparentFragments(render_);
  // The four corners of a flat glyph share its colour, so flat shading
  // gives each fragment that colour without interpolating it.
  render_.SetShadeModel(GL_FLAT);
  render_.BindTexture(&assets_.glyphAtlas);

  for (const GlyphCell& cell : streams_.Cells()) {
    if (cell.is3D || !IsVisible(cell)) continue;
    const Matrix4 m = CellMatrix(view, cell);
    DrawFlatGlyph(m, cell);
    if (cell.spark) {
      FlushFlatBatch();
      Mark(FramePart::FlatGlyphs);
      render_.LoadMatrix(m);
      DrawSpark(cell, &assets_.glyphAtlas);
      Mark(FramePart::Sparks);
    }
  }
  FlushFlatBatch();
  render_.SetShadeModel(GL_SMOOTH);
  render_.PopAttributes();
  Mark(FramePart::FlatGlyphs);
}

// Meshes in their colour, or, in "Mirrory" mode, textured with the
// reflection picture by the generated coordinates.
void GlyphRainScene::Draw3DPass(const Matrix4& view) {
  const bool mirrory = options_.glyph3DMode == Glyph3DMirrory;
  BeginGlyphPass(render_, {.sphereMapping = true, .texturing = mirrory, .culling = true});
  if (mirrory) render_.BindTexture(&assets_.reflectionMap);

  for (const GlyphCell& cell : streams_.Cells()) {
    if (!cell.is3D || !IsVisible(cell)) continue;
    const Matrix4 m = CellMatrix(view, cell);
    render_.LoadMatrix(m);
    render_.SetColor(cell.color[0], cell.color[1], cell.color[2], cell.alpha);
    render_.DrawMesh(assets_.glyphMeshes.MeshAt(static_cast<std::uint32_t>(streams_.MeshOf(cell))));
    if (cell.spark) {
      Mark(FramePart::Meshes);
      DrawSpark(cell, mirrory ? &assets_.reflectionMap : nullptr);
      Mark(FramePart::Sparks);
    }
  }
  render_.PopAttributes();
  Mark(FramePart::Meshes);
}
