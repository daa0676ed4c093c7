/*
 * Checks RenderContext by asking OpenGL itself what each call left behind. The fixture makes a 100
 * by 50 window and a context for each test, and small helpers read matrices and the matrix mode
 * back. One test draws a point and reads the pixels, while the others compare queried state with
 * values written out here or built with plain OpenGL and GLU calls. The overlay, projection and
 * attribute calls work in pairs, so those tests set a known state first and look at what the
 * closing call restores.
 */
#include <gtest/gtest.h>

#include <GL/glu.h>

#include <cstring>

#include "assets/ModuleAssetSource.h"
#include "assets/RenderContext.h"
#include "win/assets/GLTestWindow.h"

namespace {

// Wraps the array so that a matrix can be returned by value. The elements are in OpenGL's
// column-major order.
struct GLMatrix {
  float m[16];
};

GLMatrix Current(GLenum which) {
  GLMatrix matrix;
  glGetFloatv(which, matrix.m);
  return matrix;
}

// Compares element by element with an absolute tolerance of 1e-6, so that rounding does not count
// as a difference.
bool SameMatrix(const GLMatrix& a, const float* b) {
  for (int i = 0; i < 16; ++i) {
    if (std::abs(a.m[i] - b[i]) > 1e-6f) {
      return false;
    }
  }
  return true;
}

GLint MatrixMode() {
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  return mode;
}

class RenderState : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(window_.Ready()); }
  // Declared before the context, so it is built first and still exists when the context is
  // destroyed.
  GLTestWindow window_{100, 50};
  RenderContext context_{ProgramAssetSource()};
};

TEST_F(RenderState, OverlayPointAtItsCentreLandsAtTheViewportCentre) {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  context_.BeginOverlay(100, 50);
  // BeginOverlay turns texturing on, so it goes off again here to let the point show its plain
  // colour.
  context_.SetCapability(GL_TEXTURE_2D, false);
  context_.SetColor(1, 1, 1, 1);
  glPointSize(1);
  glBegin(GL_POINTS);
  // The centre of pixel (50, 25), so a point of size 1 covers that pixel alone. If y ran
  // downwards, 50 - 25.5 = 24.5 would put it in row 24, which must stay black.
  glVertex2f(50.5f, 25.5f);
  glEnd();
  context_.EndOverlay();
  const std::vector<std::uint8_t> pixels = window_.ReadBackBuffer();
  EXPECT_EQ(pixels[(25 * 100 + 50) * 3], 255);
  EXPECT_EQ(pixels[(24 * 100 + 50) * 3], 0);
  EXPECT_EQ(pixels[(25 * 100 + 49) * 3], 0);
}

TEST_F(RenderState, OverlayRestoresProjectionAndEnablesAndLeavesIdentity) {
  context_.SetPerspective(45, 2, 1, 100);
  const GLMatrix projection = Current(GL_PROJECTION_MATRIX);
  // Makes the model-view differ from identity, so the check after EndOverlay shows that it is
  // reset and not restored.
  glTranslatef(1, 2, 3);
  // These three are the opposite of what the overlay sets, so a missing restore would show.
  context_.SetCapability(GL_DEPTH_TEST, true);
  context_.SetCapability(GL_LIGHTING, true);
  context_.SetCapability(GL_BLEND, false);
  context_.BeginOverlay(100, 50);
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
  EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_EQ(MatrixMode(), GL_MODELVIEW);
  context_.EndOverlay();
  EXPECT_TRUE(SameMatrix(Current(GL_PROJECTION_MATRIX), projection.m));
  const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  EXPECT_TRUE(SameMatrix(Current(GL_MODELVIEW_MATRIX), identity));
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  // Blend factors and texture mode are not part of the enable group.
  GLint value = 0;
  glGetIntegerv(GL_BLEND_SRC, &value);
  EXPECT_EQ(value, GL_SRC_ALPHA);
  glGetIntegerv(GL_BLEND_DST, &value);
  EXPECT_EQ(value, GL_ONE);
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &value);
  EXPECT_EQ(value, GL_MODULATE);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(RenderState, ProjectionOperationsEndOnTheModelView) {
  context_.SetPerspective(60, 1.5, 0.5, 500);
  EXPECT_EQ(MatrixMode(), GL_MODELVIEW);
  glMatrixMode(GL_PROJECTION);
  // gluPerspective multiplies onto the current matrix, so it needs an identity to start from.
  glLoadIdentity();
  gluPerspective(60, 1.5, 0.5, 500);
  const GLMatrix expected = Current(GL_PROJECTION_MATRIX);
  glMatrixMode(GL_MODELVIEW);
  // Runs over a projection that is already set: multiplying onto it instead of replacing it would
  // fail the comparison.
  context_.SetPerspective(60, 1.5, 0.5, 500);
  EXPECT_TRUE(SameMatrix(Current(GL_PROJECTION_MATRIX), expected.m));

  context_.PushProjection();
  EXPECT_EQ(MatrixMode(), GL_MODELVIEW);
  context_.SetOrtho(0, 10, 0, 10, -1, 1);
  EXPECT_EQ(MatrixMode(), GL_MODELVIEW);
  // The x scale of an orthographic projection is 2 / (right - left), here 2 / 10 = 0.2.
  EXPECT_FLOAT_EQ(Current(GL_PROJECTION_MATRIX).m[0], 0.2f);
  context_.PopProjection();
  EXPECT_EQ(MatrixMode(), GL_MODELVIEW);
  EXPECT_TRUE(SameMatrix(Current(GL_PROJECTION_MATRIX), expected.m));
}

TEST_F(RenderState, LoadMatrixAndSimpleStates) {
  Matrix4 m;
  m.Identity();
  m.Translate(4, 5, 6);
  context_.LoadMatrix(m);
  EXPECT_TRUE(SameMatrix(Current(GL_MODELVIEW_MATRIX), m.m));

  context_.SetColor(0.25f, 0.5f, 0.75f, 1);
  float color[4];
  glGetFloatv(GL_CURRENT_COLOR, color);
  EXPECT_FLOAT_EQ(color[1], 0.5f);
  context_.SetBlend(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  GLint value = 0;
  glGetIntegerv(GL_BLEND_DST, &value);
  EXPECT_EQ(value, GL_ONE_MINUS_SRC_ALPHA);
  context_.SetTextureMode(GL_REPLACE);
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &value);
  EXPECT_EQ(value, GL_REPLACE);
  context_.SetTexGenMode(GL_SPHERE_MAP);
  // OpenGL keeps the generation mode separately for each coordinate, so both are queried.
  const GLenum kCoordinates[] = {GL_S, GL_T};
  for (GLenum coordinate : kCoordinates) {
    glGetTexGeniv(coordinate, GL_TEXTURE_GEN_MODE, &value);
    EXPECT_EQ(value, GL_SPHERE_MAP) << coordinate;
  }
  context_.PushEnableBits();
  // Fog is off in a new context, so the pop has to turn it off again.
  context_.SetCapability(GL_FOG, true);
  EXPECT_TRUE(glIsEnabled(GL_FOG));
  context_.PopAttributes();
  EXPECT_FALSE(glIsEnabled(GL_FOG));
}

// Each client array is switched and pointed by its own name: a mix-up would
// draw one array's floats as another's.
TEST_F(RenderState, ClientArraysAreSwitchedAndPointedByName) {
  struct ClientArray {
    GLenum array;
    GLenum pointerQuery;
  };
  const ClientArray kArrays[] = {{GL_VERTEX_ARRAY, GL_VERTEX_ARRAY_POINTER},
                                 {GL_TEXTURE_COORD_ARRAY, GL_TEXTURE_COORD_ARRAY_POINTER},
                                 {GL_NORMAL_ARRAY, GL_NORMAL_ARRAY_POINTER},
                                 {GL_COLOR_ARRAY, GL_COLOR_ARRAY_POINTER}};
  struct Case {
    const char* name;
    GLenum array;
    GLint components;
    GLenum sizeQuery;  // 0 where OpenGL fixes the size (normals: 3)
  };
  const Case kCases[] = {
      {"positions in 2D", GL_VERTEX_ARRAY, 2, GL_VERTEX_ARRAY_SIZE},
      {"positions in 3D", GL_VERTEX_ARRAY, 3, GL_VERTEX_ARRAY_SIZE},
      {"texture coordinates", GL_TEXTURE_COORD_ARRAY, 2, GL_TEXTURE_COORD_ARRAY_SIZE},
      {"normals", GL_NORMAL_ARRAY, 3, 0},
      {"colours with alpha", GL_COLOR_ARRAY, 4, GL_COLOR_ARRAY_SIZE},
      {"colours without alpha", GL_COLOR_ARRAY, 3, GL_COLOR_ARRAY_SIZE},
  };
  // Only the address matters: nothing is drawn, so the values are not read through the pointer.
  const GLfloat floats[4] = {};
  for (const Case& c : kCases) {
    // Clears the pointers left by the previous case, so that afterwards only the array under test
    // may be non-null.
    for (const ClientArray& other : kArrays) context_.SetArrayPointer(other.array, 4, nullptr);
    context_.SetArrayPointer(c.array, c.components, floats);
    for (const ClientArray& each : kArrays) {
      void* pointer = nullptr;
      glGetPointerv(each.pointerQuery, &pointer);
      EXPECT_EQ(pointer, each.array == c.array ? floats : nullptr) << c.name << ", array " << each.array;
    }
    if (c.sizeQuery != 0) {
      GLint size = 0;
      glGetIntegerv(c.sizeQuery, &size);
      EXPECT_EQ(size, c.components) << c.name;
    }
    context_.SetClientArray(c.array, true);
    EXPECT_TRUE(glIsEnabled(c.array)) << c.name;
    // Leaves the array off again, so the next case starts with it disabled.
    context_.SetClientArray(c.array, false);
    EXPECT_FALSE(glIsEnabled(c.array)) << c.name;
    // OpenGL keeps an error until it is read, so reading it in each case ties it to that case's
    // name.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << c.name;
  }
}

}  // namespace
