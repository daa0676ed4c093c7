/*
 * Draws meshes through RenderContext::DrawMesh on a live OpenGL context and checks how they reach
 * OpenGL: one indexed call each, client arrays chosen by the mesh's flags, and no call at all for
 * a mesh that is refused. The fixture's counter sees the draw calls, while glIsEnabled and the
 * back buffer show the state and the picture they leave.
 */
#include <gtest/gtest.h>

#include "assets/ModuleAssetSource.h"
#include "assets/MeshSet.h"
#include "assets/PrimitiveKind.h"
#include "assets/RenderContext.h"
#include "assets/ResourceLoading.h"
#include "win/assets/GLCallCounter.h"
#include "win/assets/GLTestWindow.h"
#include "win/assets/ProgramAssets.h"

namespace {

class MeshDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window_.Ready());
    ASSERT_TRUE(calls_.Installed());
  }

  // A quad as the flat glyphs build it.
  static void BuildQuad(Mesh& mesh) {
    ASSERT_EQ(mesh.AllocatePrimitives(kPrimitiveQuads, 1), S_OK);
    ASSERT_EQ(mesh.AllocateVertices(4, false, true, false, false), S_OK);
    ASSERT_EQ(mesh.SetQuadIndices(0, 0, 1, 2, 3), S_OK);
    // Positions span -1 to 1, so under the identity matrices of a new context the quad fills the
    // viewport.
    mesh.SetVertex(0, 0, 0, -1, -1, 0);
    mesh.SetVertex(1, 1, 0, 1, -1, 0);
    mesh.SetVertex(2, 1, 1, 1, 1, 0);
    mesh.SetVertex(3, 0, 1, -1, 1, 0);
  }

  GLTestWindow window_{64, 64};
  GLCallCounter calls_;
  RenderContext context_{ProgramAssetSource()};
};

TEST_F(MeshDrawing, QuadDrawsWithOneIndexedCallFromItsArrays) {
  Mesh quad;
  BuildQuad(quad);
  glClear(GL_COLOR_BUFFER_BIT);
  glColor3f(1, 1, 1);
  ASSERT_EQ(context_.DrawMesh(&quad), S_OK);
  EXPECT_EQ(calls_.drawElements, 1);
  EXPECT_EQ(calls_.immediate, 0);
  EXPECT_TRUE(glIsEnabled(GL_VERTEX_ARRAY));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
  EXPECT_FALSE(glIsEnabled(GL_NORMAL_ARRAY));
  EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
  void* pointer = nullptr;
  glGetPointerv(GL_VERTEX_ARRAY_POINTER, &pointer);
  // OpenGL holds the address of the mesh's own array, so the draw made no copy.
  EXPECT_EQ(pointer, quad.positions.Data());
  // The quad covers the whole viewport.
  const std::vector<std::uint8_t> pixels = window_.ReadBackBuffer();
  // Red byte of the centre pixel: row 32, column 32, at (32 * 64 + 32) * 3 = 6240.
  EXPECT_EQ(pixels[(32 * 64 + 32) * 3], 255);
}

TEST_F(MeshDrawing, FlagsDecideTheClientArraysWhateverTheArraysHold) {
  Mesh quad;
  BuildQuad(quad);
  ASSERT_EQ(context_.DrawMesh(&quad), S_OK);
  // The first draw enabled the texture coordinate array, so the second has to switch it off by the
  // flags alone.
  quad.flags = kMeshPositions | kMeshNormals;  // texture coordinates still held
  // Three components for each of the four vertices.
  quad.normals.Resize(12);
  ASSERT_EQ(context_.DrawMesh(&quad), S_OK);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
  EXPECT_TRUE(glIsEnabled(GL_NORMAL_ARRAY));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(MeshDrawing, RefusesWhatWouldReadPastItsArrays) {
  Mesh quad;
  BuildQuad(quad);
  Mesh outOfRange;
  BuildQuad(outOfRange);
  // With four vertices the highest valid index is 3.
  outOfRange.indices[3] = 4;
  Mesh shortTexCoords;
  BuildQuad(shortTexCoords);
  // Four vertices need eight values; six cover only three of them.
  shortTexCoords.texCoords.Resize(6);
  Mesh unknownKind;
  BuildQuad(unknownKind);
  unknownKind.primitiveKind = 12;
  EXPECT_EQ(context_.DrawMesh(nullptr), E_FAIL);
  EXPECT_EQ(context_.DrawMesh(&outOfRange), E_INVALIDARG);
  EXPECT_EQ(context_.DrawMesh(&shortTexCoords), E_INVALIDARG);
  EXPECT_EQ(context_.DrawMesh(&unknownKind), E_INVALIDARG);
  EXPECT_EQ(calls_.drawElements, 0);
}

TEST_F(MeshDrawing, EveryMeshOfEverySetDrawsWithOneIndexedCall) {
  ProgramAssets program;
  ASSERT_NE(program.Module(), nullptr) << DRZ_SAVER_MODULE;
  const char* const kSets[] = {"COURIER.MHG", "MATRIX.MHG", "MCODE.MHG", "INVADERS.MHG"};
  std::uint32_t total = 0;
  for (const char* name : kSets) {
    MeshSet set;
    ASSERT_EQ(LoadFromModuleResource(program.Module(), &set, name), S_OK) << name;
    ASSERT_GT(set.Count(), 0u) << name;
    for (std::uint32_t i = 0; i < set.Count(); ++i) {
      // Counts add up across draws, so each mesh starts from zero.
      calls_.Reset();
      ASSERT_EQ(context_.DrawMesh(set.MeshAt(i)), S_OK) << name << " " << set.MeshAt(i)->Name();
      EXPECT_EQ(calls_.drawElements, 1) << name << " " << i;
      EXPECT_EQ(calls_.immediate, 0) << name << " " << i;
      ++total;
    }
  }
  // The fixed total catches a set that loads with fewer meshes, which the checks inside the loop
  // would not notice.
  EXPECT_EQ(total, 115u);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
