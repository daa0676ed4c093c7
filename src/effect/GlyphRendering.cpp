// The glyphs on screen: the GL context and its fixed state, the order of one
// picture, and the two glyph passes. Flat glyphs are 10 x 10 quads cut from
// the glyph atlas; 3D glyphs are meshes, drawn in their colour ("Enabled") or
// with the sphere-mapped reflection picture ("Mirrory"); spark heads get a
// 40 x 40 glow sprite. Nothing is depth-tested: flat glyphs blend in the
// order of the sorted cell list and meshes rely on back-face culling. Flat
// glyphs between two sparks are sent as one batch of eye-space quads, which
// draws the same picture as one quad per glyph with far fewer GL calls.
#include <GL/gl.h>

#include "assets/PrimitiveKind.h"
#include "effect/AtlasCell.h"
#include "effect/EffectResources.h"
#include "effect/GlyphRainSaver.h"

#include "COMMON/GLContext.h"
#include "saver/DisplayMonitors.h"

namespace {
constexpr float kNearPlane = 1.0f, kFarPlane = 2500.0f;
constexpr float kViewPullBack = 300.0f;  // the view moves the scene this far back toward the eye
constexpr float kGlyphHalf = 5.0f;       // flat glyph quad: 10 x 10 scene units
constexpr float kSparkHalf = 20.0f;      // spark quad: 40 x 40
constexpr float kSparkOpacity = 0.5f;
constexpr float kNoiseDensity = 0.005f;  // dots per pixel and picture
constexpr float kNoisePointSize = 2.0f;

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

// A cell shows once its delay has run out. One whose opacity is 0 or below
// (the upper half of every stream) would be blended as fully transparent,
// leaving every pixel as it was, and its spark too; it is not sent at all,
// which halves the draw calls without changing the picture.
bool IsVisible(const GlyphCell& cell) { return cell.delay <= 0 && cell.alpha > 0.0f; }

void SetTexGen(RenderContext& rc, bool on) {
  rc.SetCapability(GL_TEXTURE_GEN_S, on);
  rc.SetCapability(GL_TEXTURE_GEN_T, on);
}
}  // namespace

void GlyphRainSaver::ReleaseGLContext() {
  if (dc_ != nullptr && glContext_ != nullptr) DeleteGLContext(dc_, glContext_);
  dc_ = nullptr;
  glContext_ = nullptr;
}

// Fixed state that every drawing step starts from: normals normalised (sphere
// mapping reads them), the 50-degree perspective at aspect 1.33, smooth
// shading, both faces filled, back faces culled, depth test and 2D texturing
// on, blending and alpha test off, the background as clear colour, white.
HRESULT GlyphRainSaver::InitGL(HWND window, HDC dc) {
  FitViewports(window);
  lines_.SetArea(width_, height_);

  if (dc_ != nullptr && glContext_ != nullptr) {
    if (!DeleteGLContext(dc_, glContext_)) return E_FAIL;
  }
  dc_ = nullptr;
  glContext_ = nullptr;

  HGLRC context = nullptr;
  if (dc == nullptr) return E_FAIL;
  if (!CreateGLContext(dc, &context)) {
    if (context != nullptr) DeleteGLContext(dc, context);
    return E_FAIL;
  }
  dc_ = dc;
  glContext_ = context;

  glEnable(GL_NORMALIZE);
  UseViewport(0);
  freshBuffers_ = kSwapBuffers;
  render_.SetPerspective(kFieldOfView, kAspect, kNearPlane, kFarPlane);
  glLoadIdentity();
  glShadeModel(GL_SMOOTH);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glCullFace(GL_BACK);
  render_.SetCapability(GL_CULL_FACE, true);
  render_.SetCapability(GL_DEPTH_TEST, true);
  render_.SetCapability(GL_TEXTURE_2D, true);
  render_.SetCapability(GL_BLEND, false);
  render_.SetCapability(GL_ALPHA_TEST, false);
  render_.SetCapability(GL_LIGHTING, false);
  glClearColor(colors.background.x, colors.background.y, colors.background.z, 1.0f);
  render_.SetColor(1, 1, 1, 1);

  const std::string skin = MeshTextureName();
  for (std::uint32_t i = 0; i < glyphMeshes_.Count(); ++i) {
    Mesh* mesh = glyphMeshes_.MeshAt(i);
    mesh->SetTextureName(skin.c_str(), 0);
    render_.AttachMeshTexture(mesh);
  }
  UploadTextures();
  return S_OK;
}

// Names of an earlier context are void in a new one: forget them and bind
// each texture once, which uploads it.
void GlyphRainSaver::UploadTextures() {
  for (Texture* t : {&logoTexture_, &overlayFont_, &reflectionMap_, &messageFont_, &sparkTexture_, &glyphAtlas_}) {
    t->SetGLName(0);
    render_.BindTexture(t);
  }
}

// The whole picture is drawn once into each monitor's viewport; the first
// viewport is the one the scene is sized to, and the others show it scaled.
HRESULT GlyphRainSaver::RenderScene(HWND, HDC dc) {
  // Trails keep the last pictures, but both buffers start cleared, so that
  // the parts between the monitors' viewports never show anything else.
  if (options.hallucinogenic == 0 || freshBuffers_ > 0) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (freshBuffers_ > 0) --freshBuffers_;
  }
  // One frame however many monitors show it.
  const std::int32_t framesPerSecond = general.showFrameRate != 0 ? frameRate_.Count() : 0;
  for (std::size_t i = 0; i < viewports_.size(); ++i) {
    UseViewport(i);
    DrawPicture(framesPerSecond);
  }
  if (viewports_.size() > 1) UseViewport(0);
  SwapBuffers(dc);
  return S_OK;
}

void GlyphRainSaver::DrawPicture(std::int32_t framesPerSecond) {
  if (options.hallucinogenic != 0) {
    DrawFadeQuad();
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glLoadIdentity();

  if (options.backgroundNoise != 0) {
    glPointSize(kNoisePointSize);
    render_.SetColor(colors.noise.x, colors.noise.y, colors.noise.z, 1.0f);
    DrawNoise(kNoiseDensity);
  }
  if (options.backgroundLines != 0) DrawLines();
  DrawGlyphs();

  render_.SetColor(colors.highlight.x, colors.highlight.y, colors.highlight.z, 1.0f);
  DrawDateTime(overlayFont_, true);
  DrawFrameRate(overlayFont_, true, framesPerSecond);
  DrawIntroMessage();
  DrawLogo(logoTexture_);
}

// Built once with the scene: every spark of every picture draws this quad.
bool GlyphRainSaver::BuildSparkQuad() { return BuildQuad(sparkQuad_, kSparkHalf); }

// M = view x translation(position), turned about the cell's own vertical axis
// when glyph rotation is on.
Matrix4 GlyphRainSaver::CellMatrix(const Matrix4& view, const GlyphCell& cell) const {
  Matrix4 m;
  m.Copy(view);
  m.TranslateTo(cell);
  if (options.glyphRotation != 0) m.RotateY(cell.angle);
  return m;
}

void GlyphRainSaver::DrawGlyphs() {
  glLoadIdentity();
  render_.SetPerspective(kFieldOfView, kAspect, kNearPlane, kFarPlane);
  glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
  glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);

  Matrix4 view;
  view.Copy(cameraMatrix_);
  view.Translate(0.0f, 0.0f, kViewPullBack);

  if (!flatBatch_) return;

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
void GlyphRainSaver::FlushFlatBatch() {
  if (flatBatch_->Quads() == 0) return;
  glLoadIdentity();
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_NORMAL_ARRAY);
  glVertexPointer(3, GL_FLOAT, 0, flatBatch_->Positions());
  glTexCoordPointer(2, GL_FLOAT, 0, flatBatch_->TexCoords());
  glColorPointer(4, GL_FLOAT, 0, flatBatch_->Colors());
  glDrawArrays(GL_QUADS, 0, flatBatch_->Quads() * FlatGlyphBatch::kCorners);
  glDisableClientState(GL_COLOR_ARRAY);
  flatBatch_->Clear();
}

// Adds the glyph to the batch, drawing the batch first when it is full.
void GlyphRainSaver::DrawFlatGlyph(const Matrix4& m, const GlyphCell& cell) {
  if (!flatBatch_->Add(m, kGlyphHalf, AtlasCell(cell.symbol), cell.color, cell.alpha)) {
    FlushFlatBatch();
    flatBatch_->Add(m, kGlyphHalf, AtlasCell(cell.symbol), cell.color, cell.alpha);
  }
}

// The glow sprite of a spark head, at the cell's matrix (already loaded),
// textured and unlit whatever the pass has set; the pass's texture, if it has
// one, is bound again afterwards.
void GlyphRainSaver::DrawSpark(const GlyphCell& cell, Texture* passTexture) {
  render_.SetColor(cell.color[0], cell.color[1], cell.color[2], cell.alpha * kSparkOpacity);
  render_.PushEnableBits();
  render_.SetCapability(GL_TEXTURE_2D, true);
  render_.SetCapability(GL_LIGHTING, false);
  SetTexGen(render_, false);
  render_.BindTexture(&sparkTexture_);
  render_.DrawMesh(&sparkQuad_);
  if (passTexture) render_.BindTexture(passTexture);
  render_.PopAttributes();
}

// Glyph quads blended in list order; a spark is drawn right after its glyph,
// so the glyphs gathered so far go first.
void GlyphRainSaver::DrawFlatPass(const Matrix4& view) {
  render_.PushEnableBits();
  SetTexGen(render_, false);
  render_.SetCapability(GL_BLEND, true);
  render_.SetCapability(GL_TEXTURE_2D, true);
  render_.SetCapability(GL_LIGHTING, false);
  render_.SetCapability(GL_CULL_FACE, false);
  render_.SetTextureMode(GL_MODULATE);
  render_.SetBlend(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  render_.BindTexture(&glyphAtlas_);

  for (const GlyphCell& cell : streams_.Cells()) {
    if (cell.is3D || !IsVisible(cell)) continue;
    const Matrix4 m = CellMatrix(view, cell);
    DrawFlatGlyph(m, cell);
    if (cell.spark) {
      FlushFlatBatch();
      render_.LoadMatrix(&m);
      DrawSpark(cell, &glyphAtlas_);
    }
  }
  FlushFlatBatch();
  render_.PopAttributes();
}

void GlyphRainSaver::Draw3DPass(const Matrix4& view) {
  const bool mirrory = options.glyph3DMode == Glyph3DMirrory;
  render_.PushEnableBits();
  SetTexGen(render_, true);
  render_.SetCapability(GL_BLEND, true);
  render_.SetCapability(GL_TEXTURE_2D, false);
  render_.SetCapability(GL_CULL_FACE, true);
  render_.SetCapability(GL_LIGHTING, false);
  render_.SetTextureMode(GL_MODULATE);
  render_.SetBlend(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  if (mirrory) {
    render_.SetCapability(GL_TEXTURE_2D, true);
    render_.BindTexture(&reflectionMap_);
  }

  for (const GlyphCell& cell : streams_.Cells()) {
    if (!cell.is3D || !IsVisible(cell)) continue;
    const Matrix4 m = CellMatrix(view, cell);
    render_.LoadMatrix(&m);
    render_.SetColor(cell.color[0], cell.color[1], cell.color[2], cell.alpha);
    render_.DrawMesh(glyphMeshes_.MeshAt(static_cast<std::uint32_t>(streams_.MeshOf(cell))));
    if (cell.spark) DrawSpark(cell, mirrory ? &reflectionMap_ : nullptr);
  }
  render_.PopAttributes();
}

HRESULT GlyphRainSaver::ShutdownGL(HWND, HDC) {
  width_ = height_ = 0;
  lines_.SetArea(0, 0);
  for (std::uint32_t i = 0; i < glyphMeshes_.Count(); ++i) render_.DetachMeshTexture(glyphMeshes_.MeshAt(i));
  ReleaseGLContext();
  return S_OK;
}

void GlyphRainSaver::Resize(HWND window) {
  FitViewports(window);
  UseViewport(0);
}

// One viewport per monitor the window covers (one for the preview); the
// scene's width and height are those of the first.
void GlyphRainSaver::FitViewports(HWND window) {
  viewports_ = WindowViewports(window);
  width_ = viewports_.empty() ? 0 : viewports_.front().width;
  height_ = viewports_.empty() ? 0 : viewports_.front().height;
}

void GlyphRainSaver::UseViewport(std::size_t index) {
  if (index >= viewports_.size()) return;
  const Viewport& v = viewports_[index];
  glViewport(v.x, v.y, v.width, v.height);
}
