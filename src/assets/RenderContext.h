#pragma once
// The effect's handle on OpenGL state: every state change of the drawing
// goes through it. It holds thin state operations that each issue a few GL
// calls on the current context and keep no state of their own (so none is
// ever skipped as "already set"), the texture cache, and the texture and mesh
// drawing operations.
//
// The state operations cover the enable bits, the current and clear colours,
// blending, the texture environment, generated texture coordinates, the
// alpha test, shading, polygon mode, face culling, point size and line
// width, the projection and model-view matrices, the viewport and scissor
// box, and the client arrays. It does not clear buffers, and the immediate
// mode and array draws of a caller's own geometry stay with the caller.
//
// State left behind: every operation that selects the projection matrix
// selects the model-view matrix again before it returns. BeginOverlay pushes
// the enable bits and the projection; EndOverlay pops both, leaving the
// blend factors and the texture mode as the overlay set them.
//
// Two queries are seams a test can replace (SetSeams): the maximum texture
// size (GL_MAX_TEXTURE_SIZE by default) and where the rescaling trace goes
// (the platform's debug trace by default).
//
// It needs no Windows header: the drawing runs on any OpenGL 1.1 context.

#include <functional>

#include "assets/AssetSource.h"
#include "assets/Matrix4.h"
#include "assets/Mesh.h"
#include "assets/OpenGL.h"
#include "assets/Texture.h"
#include "assets/TextureCache.h"

struct RenderSeams {
  std::function<GLint()> maxTextureSize;             // the largest width or height OpenGL accepts; 0 = no limit
  std::function<void(const char* text)> debugTrace;  // where debug traces go
};

// The seams of a real run: OpenGL's own limit and the platform's debug trace.
RenderSeams SystemRenderSeams();

class RenderContext {
 public:
  // Textures looked up by name come from the source, which must outlive the context.
  explicit RenderContext(const AssetSource& source);
  RenderContext(const RenderContext&) = delete;
  RenderContext& operator=(const RenderContext&) = delete;

  TextureCache& Cache() { return cache_; }
  void SetSeams(RenderSeams seams) { seams_ = std::move(seams); }

  // Makes the texture current as the 2D texture, uploading it first when its
  // pixels changed or it has no GL name; a texture larger than OpenGL accepts
  // is rescaled first (with a debug trace). E_POINTER for null, E_FAIL with
  // no pixels; an upload that OpenGL rejects still gives S_OK and leaves the
  // texture without a GL name, so the next bind tries again.
  HRESULT BindTexture(Texture* texture);

  HRESULT GetTexture(const char* name, Texture** texture) { return cache_.GetTexture(name, texture); }
  HRESULT ReleaseTexture(const char* name) { return cache_.ReleaseTexture(name); }
  HRESULT AttachMeshTexture(Mesh* mesh) { return cache_.AttachMeshTexture(mesh); }
  HRESULT DetachMeshTexture(Mesh* mesh) { return cache_.DetachMeshTexture(mesh); }

  // Draws the mesh from its client arrays with one indexed draw call. The
  // four client arrays (positions, texture coordinates, normals, colours) are
  // switched on or off by the mesh's flags and left so. Binds no texture.
  // E_FAIL for null; E_INVALIDARG (nothing drawn) for a mesh whose indices or
  // arrays would make OpenGL read past them.
  HRESULT DrawMesh(const Mesh* mesh);

  void SetCapability(GLenum capability, bool on);
  void PushEnableBits();
  void PopAttributes();
  void SetColor(float red, float green, float blue, float alpha);
  void SetClearColor(float red, float green, float blue, float alpha);
  void SetBlend(GLenum source, GLenum destination);
  void SetTextureMode(GLint mode);
  // The same generation mode for the s and t coordinates.
  void SetTexGenMode(GLint mode);
  void SetAlphaFunc(GLenum function, float reference);
  void SetShadeModel(GLenum model);
  void SetPolygonMode(GLenum face, GLenum mode);
  void SetCullFace(GLenum face);
  void SetPointSize(float size);
  void SetLineWidth(float width);

  void SetPerspective(double fovy, double aspect, double zNear, double zFar);
  void SetOrtho(double left, double right, double bottom, double top, double zNear, double zFar);
  void PushProjection();
  void PopProjection();
  // These two load into the current matrix.
  void LoadMatrix(const Matrix4& matrix);
  void LoadIdentity();

  // Pixels of the window, from its lower left corner.
  void SetViewport(GLint x, GLint y, GLsizei width, GLsizei height);
  void SetScissor(GLint x, GLint y, GLsizei width, GLsizei height);

  // GL_VERTEX_ARRAY, GL_TEXTURE_COORD_ARRAY, GL_NORMAL_ARRAY or GL_COLOR_ARRAY.
  void SetClientArray(GLenum array, bool on);
  // Points that client array at tightly packed floats, components per
  // vertex (a normal always has 3: the count is not passed on for it).
  void SetArrayPointer(GLenum array, GLint components, const GLfloat* data);

  // Opens a 2D space x 0..width, y 0..height (bottom up) for overlays: the
  // model-view matrix becomes the identity (not saved); enable bits and the
  // projection are pushed; depth test, lighting and culling off, blending
  // and 2D texturing on; GL_MODULATE with additive blending.
  void BeginOverlay(float width, float height);
  void EndOverlay();

 private:
  TextureCache cache_;
  RenderSeams seams_;
};
