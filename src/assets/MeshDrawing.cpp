/*
 * Turns a mesh into one OpenGL draw: the mesh is checked first, then the client arrays are set
 * from its flags, and last its indices are submitted.
 */
#include "assets/OpenGL.h"

#include <cstdint>

#include "assets/MeshDrawCheck.h"
#include "assets/PrimitiveKind.h"
#include "assets/RenderContext.h"

HRESULT RenderContext::DrawMesh(const Mesh* mesh) {
  if (!mesh) {
    return E_FAIL;
  }
  // Comes before any GL call and also rules out an unknown kind, for which FindPrimitiveKind below
  // would give null.
  if (!MeshIsDrawable(*mesh)) {
    return E_INVALIDARG;
  }
  struct DrawnArray {
    GLenum array;
    std::uint32_t flag;
    GLint components;
    const GLfloat* data;
  };
  const DrawnArray arrays[] = {
      {GL_VERTEX_ARRAY, kMeshPositions, 3, mesh->positions.Data()},
      {GL_TEXTURE_COORD_ARRAY, kMeshTexCoords, 2, mesh->texCoords.Data()},
      {GL_NORMAL_ARRAY, kMeshNormals, 3, mesh->normals.Data()},
      {GL_COLOR_ARRAY, kMeshColors, 3, mesh->colors.Data()},
  };
  // Unflagged arrays are switched off too: one left on by an earlier mesh would still be read
  // through its old pointer.
  for (const DrawnArray& entry : arrays) {
    const bool on = (mesh->flags & entry.flag) != 0;
    SetClientArray(entry.array, on);
    if (on) SetArrayPointer(entry.array, entry.components, entry.data);
  }
  // OpenGL reads the client arrays during this call, so a caller's local mesh, as in DrawFontText,
  // may be destroyed right after it.
  glDrawElements(FindPrimitiveKind(mesh->primitiveKind)->glMode, static_cast<GLsizei>(mesh->indices.Length()),
                 GL_UNSIGNED_INT, mesh->indices.Data());
  return S_OK;
}
