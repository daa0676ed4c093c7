// Pictures of a real glyph mesh of the program, lit and mirror-mapped, read
// back from the frame and judged by where the drawn pixels fall and how much
// their shading varies.
#include <gtest/gtest.h>

#include <GL/glu.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "assets/ModuleAssetSource.h"
#include "assets/MeshSet.h"
#include "assets/RenderContext.h"
#include "assets/ResourceLoading.h"
#include "support/PpmFile.h"
#include "win/assets/GLTestWindow.h"
#include "win/assets/ProgramAssets.h"

namespace {

constexpr int kSize = 256;

// Where on the screen the mesh's bounds land: the smallest rectangle that
// holds the projection of all eight corners of the box.
struct ScreenBox {
  int left = kSize, bottom = kSize, right = -1, top = -1;
  bool Holds(int x, int y, int margin) const {
    return x >= left - margin && x <= right + margin && y >= bottom - margin && y <= top + margin;
  }
  int Area() const { return (right - left + 1) * (top - bottom + 1); }
};

ScreenBox ProjectBounds(const Mesh& mesh) {
  GLdouble model[16], projection[16];
  GLint viewport[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, model);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  glGetIntegerv(GL_VIEWPORT, viewport);
  ScreenBox box;
  for (int corner = 0; corner < 8; ++corner) {
    const double x = (corner & 1) ? mesh.boundsMax.x : mesh.boundsMin.x;
    const double y = (corner & 2) ? mesh.boundsMax.y : mesh.boundsMin.y;
    const double z = (corner & 4) ? mesh.boundsMax.z : mesh.boundsMin.z;
    GLdouble sx = 0, sy = 0, sz = 0;
    gluProject(x, y, z, model, projection, viewport, &sx, &sy, &sz);
    box.left = std::min(box.left, static_cast<int>(sx));
    box.right = std::max(box.right, static_cast<int>(sx));
    box.bottom = std::min(box.bottom, static_cast<int>(sy));
    box.top = std::max(box.top, static_cast<int>(sy));
  }
  return box;
}

struct PictureStats {
  int inside = 0;        // drawn pixels within the projected box
  int outside = 0;       // drawn pixels beyond it
  std::set<int> shades;  // distinct colours of the drawn pixels
};

PictureStats Judge(const std::vector<std::uint8_t>& rgb, const ScreenBox& box) {
  PictureStats stats;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const std::uint8_t* p = &rgb[static_cast<std::size_t>((y * kSize + x) * 3)];
      if (p[0] + p[1] + p[2] < 24) {
        continue;
      }
      (box.Holds(x, y, 2) ? stats.inside : stats.outside) += 1;
      stats.shades.insert((p[0] << 16) | (p[1] << 8) | p[2]);
    }
  }
  return stats;
}

// With DRZ_SAVE_PICTURES set to a folder, the picture is kept there as a PPM
// file for a person to look at.
void KeepPicture(const std::vector<std::uint8_t>& rgb, const char* name) {
  const char* folder = std::getenv("DRZ_SAVE_PICTURES");
  if (!folder) {
    return;
  }
  WritePpm(std::string(folder) + "\\" + name + ".ppm", FromBottomRowFirst(rgb, kSize, kSize, kGlRgb));
}

class MeshPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window_.Ready());
    ASSERT_NE(program_.Module(), nullptr) << DRZ_SAVER_MODULE;
    ASSERT_EQ(LoadFromModuleResource(program_.Module(), &glyphs_, "COURIER.MHG"), S_OK);
    ASSERT_GT(glyphs_.Count(), 1u);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    context_.SetPerspective(45, 1, 1, 200);
    glLoadIdentity();
    // Off centre and turned, so the side walls show and the placement is
    // checked, not just assumed.
    glTranslatef(-3, 2, -40);
    glRotatef(35, 0, 1, 0);
    glRotatef(-20, 1, 0, 0);
  }

  GLTestWindow window_{kSize, kSize};
  ProgramAssets program_;
  MeshSet glyphs_;
  RenderContext context_{ProgramAssetSource()};
};

TEST_F(MeshPicture, LitGlyphShowsShadedFacesWhereItsBoundsProject) {
  const Mesh& glyph = *glyphs_.MeshAt(1);
  const ScreenBox box = ProjectBounds(glyph);
  ASSERT_GT(box.Area(), 400);
  const GLfloat direction[4] = {0.3f, 0.6f, 1.0f, 0.0f};
  const GLfloat white[4] = {1, 1, 1, 1};
  const GLfloat dim[4] = {0.1f, 0.1f, 0.1f, 1};
  glLightfv(GL_LIGHT0, GL_POSITION, direction);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, dim);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_NORMALIZE);
  glEnable(GL_COLOR_MATERIAL);
  context_.SetColor(0.2f, 1.0f, 0.3f, 1);
  ASSERT_EQ(context_.DrawMesh(&glyph), S_OK);
  const std::vector<std::uint8_t> rgb = window_.ReadBackBuffer();
  KeepPicture(rgb, "lit-glyph");
  const PictureStats stats = Judge(rgb, box);
  EXPECT_GT(stats.inside, box.Area() / 10) << glyph.Name();
  EXPECT_EQ(stats.outside, 0);
  EXPECT_GE(stats.shades.size(), 4u);  // faces turned differently to the light
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(MeshPicture, MirrorMappedGlyphReflectsTheEnvironmentMap) {
  Texture mirror;
  ASSERT_EQ(LoadFromModuleResource(program_.Module(), &mirror, "BAR"), S_OK);
  ASSERT_EQ(context_.BindTexture(&mirror), S_OK);
  glEnable(GL_TEXTURE_2D);
  glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
  glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
  glEnable(GL_TEXTURE_GEN_S);
  glEnable(GL_TEXTURE_GEN_T);
  context_.SetTextureMode(GL_MODULATE);
  context_.SetColor(1, 1, 1, 1);
  const Mesh& glyph = *glyphs_.MeshAt(1);
  const ScreenBox box = ProjectBounds(glyph);
  ASSERT_EQ(context_.DrawMesh(&glyph), S_OK);
  const std::vector<std::uint8_t> rgb = window_.ReadBackBuffer();
  KeepPicture(rgb, "mirror-glyph");
  const PictureStats stats = Judge(rgb, box);
  EXPECT_GT(stats.inside, box.Area() / 10);
  EXPECT_EQ(stats.outside, 0);
  EXPECT_GE(stats.shades.size(), 20u);  // the reflection varies across the surface
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
