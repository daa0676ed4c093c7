/*
 * Draws a mesh straight from its own arrays with one indexed OpenGL call. MeshIsDrawable runs
 * first, and the steps after it rely on its answer. The mesh's flags then decide which client
 * arrays are switched on and pointed at data.
 */
#include "assets/OpenGL.h"

#include "assets/MeshDrawCheck.h"
#include "assets/PrimitiveKind.h"
#include "assets/RenderContext.h"

namespace {

// Switches one client array on, pointed at data, or off.
void SetClientArray(GLenum array, bool on) {
  if (on) {
    glEnableClientState(array);
  } else {
    glDisableClientState(array);
  }
}

}  // namespace

HRESULT RenderContext::DrawMesh(const Mesh* mesh) {
  if (!mesh) {
    return E_FAIL;
  }
  if (!MeshIsDrawable(*mesh)) {
    return E_INVALIDARG;
  }
  const bool positions = (mesh->flags & kMeshPositions) != 0;
  const bool texCoords = (mesh->flags & kMeshTexCoords) != 0;
  const bool normals = (mesh->flags & kMeshNormals) != 0;
  const bool colors = (mesh->flags & kMeshColors) != 0;
  // Client state outlasts a draw, so unflagged arrays are switched off too; one left on by an
  // earlier mesh would be read through its old pointer.
  SetClientArray(GL_VERTEX_ARRAY, positions);
  if (positions) {
    glVertexPointer(3, GL_FLOAT, 0, mesh->positions.Data());
  }
  SetClientArray(GL_TEXTURE_COORD_ARRAY, texCoords);
  if (texCoords) {
    glTexCoordPointer(2, GL_FLOAT, 0, mesh->texCoords.Data());
  }
  SetClientArray(GL_NORMAL_ARRAY, normals);
  if (normals) {
    glNormalPointer(GL_FLOAT, 0, mesh->normals.Data());
  }
  SetClientArray(GL_COLOR_ARRAY, colors);
  if (colors) {
    glColorPointer(3, GL_FLOAT, 0, mesh->colors.Data());
  }
  // The check above has settled that the kind is found and that the length fits a GLsizei.
  glDrawElements(FindPrimitiveKind(mesh->primitiveKind)->glMode, static_cast<GLsizei>(mesh->indices.Length()),
                 GL_UNSIGNED_INT, mesh->indices.Data());
  return S_OK;
}
