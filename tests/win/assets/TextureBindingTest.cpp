/*
 * Follows a Texture from its pixels in memory to an OpenGL texture object through
 * RenderContext::BindTexture, and back out through DeleteGLTexture. The tests compare the
 * texture's own record, its GL name and pending flag, with what OpenGL reports and with the number
 * of glTexImage2D calls. RenderSeams replace the size limit and the debug output, so rescaling and
 * rejected uploads can be forced on a machine with any limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/ModuleAssetSource.h"
#include "assets/RenderContext.h"
#include "assets/TextureBinding.h"
#include "win/assets/GLCallCounter.h"
#include "win/assets/GLTestWindow.h"

namespace {

class TextureBinding : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window_.Ready());
    ASSERT_TRUE(calls_.Installed());
  }

  // A texture of one colour with a name, ready to bind.
  static void Fill(Texture& texture, std::int32_t width, std::int32_t height, std::int32_t channels, std::uint8_t value,
                   const char* name) {
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * channels), value);
    ASSERT_EQ(texture.SetImage(width, height, channels, pixels.data()), S_OK);
    ASSERT_EQ(texture.SetName(name), S_OK);
  }

  // The first byte of level 0 of the bound texture as OpenGL holds it.
  static std::uint8_t FirstTexel() {
    GLint width = 0;
    GLint height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    // The four extra bytes keep texels[0] valid when the level has no image and both sizes are 0.
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(width * height * 4) + 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return texels[0];
  }

  static GLint BoundLevelSize(GLenum which) {
    GLint value = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, which, &value);
    return value;
  }

  // Members are destroyed in reverse order, so the OpenGL context outlives context_.
  GLTestWindow window_{64, 64};
  GLCallCounter calls_;
  RenderContext context_{ProgramAssetSource()};
};

TEST_F(TextureBinding, BindsTwiceUploadsOnce) {
  Texture texture;
  Fill(texture, 8, 8, 4, 0x40, "tile");
  ASSERT_EQ(context_.BindTexture(&texture), S_OK);
  const GLuint name = texture.GLName();
  EXPECT_NE(name, 0u);
  EXPECT_FALSE(texture.UploadPending());
  texture.Pixels()[0] = 0x99;  // changed behind the texture's back: no upload follows
  // Clears the binding, so the name found below can only come from the second BindTexture.
  glBindTexture(GL_TEXTURE_2D, 0);
  ASSERT_EQ(context_.BindTexture(&texture), S_OK);
  EXPECT_EQ(texture.GLName(), name);
  EXPECT_EQ(calls_.texImage, 1);
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(static_cast<GLuint>(bound), name);
  // OpenGL still holds the old value, not the 0x99 written into memory.
  EXPECT_EQ(FirstTexel(), 0x40);
}

TEST_F(TextureBinding, NameSetToZeroUploadsAgain) {
  Texture texture;
  Fill(texture, 8, 8, 3, 0x40, "tile");
  ASSERT_EQ(context_.BindTexture(&texture), S_OK);
  texture.Pixels()[0] = 0x99;
  // A name of 0 counts as not yet uploaded, so the next bind sends the changed pixel too.
  texture.SetGLName(0);
  ASSERT_EQ(context_.BindTexture(&texture), S_OK);
  EXPECT_EQ(calls_.texImage, 2);
  EXPECT_NE(texture.GLName(), 0u);
  EXPECT_EQ(FirstTexel(), 0x99);
}

TEST_F(TextureBinding, PendingUploadReplacesTheOldTexture) {
  Texture texture;
  Fill(texture, 4, 4, 4, 0x10, "tile");
  ASSERT_EQ(context_.BindTexture(&texture), S_OK);
  const GLuint old = texture.GLName();
  // Same size and name as before, so it is the new SetImage call that makes the upload pending
  // again.
  Fill(texture, 4, 4, 4, 0x20, "tile");
  ASSERT_EQ(context_.BindTexture(&texture), S_OK);
  EXPECT_EQ(calls_.texImage, 2);
  // OpenGL may hand out a freed name again, so the old name may still exist only if this texture
  // now uses it.
  EXPECT_FALSE(glIsTexture(old) && old != texture.GLName());
  EXPECT_EQ(FirstTexel(), 0x20);
}

TEST_F(TextureBinding, UploadSetsTheTextureState) {
  Texture texture;
  Fill(texture, 4, 2, 3, 0x10, "tile");
  // Starts from another mode, so the GL_DECAL read below has to come from the upload.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  ASSERT_EQ(context_.BindTexture(&texture), S_OK);
  GLint value = 0;
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &value);
  EXPECT_EQ(value, GL_DECAL);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &value);
  EXPECT_EQ(value, GL_REPEAT);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &value);
  EXPECT_EQ(value, GL_LINEAR);
  EXPECT_EQ(BoundLevelSize(GL_TEXTURE_WIDTH), 4);
  EXPECT_EQ(BoundLevelSize(GL_TEXTURE_HEIGHT), 2);
}

// One texture size against one reported limit. The trace is the exact debug text expected, empty
// where the size stays as it is.
struct RescaleCase {
  const char* name;
  std::int32_t width;
  std::int32_t height;
  GLint maximum;
  std::int32_t newWidth;
  std::int32_t newHeight;
  const char* trace;
};

// Each side is limited on its own, so the proportions can change: with a limit of 512, 256x1024
// becomes 256x512, and with 64, 128x16 becomes 64x16. A limit of 0 means none is known and nothing
// is rescaled.
const RescaleCase kRescales[] = {
    {"courier", 512, 512, 256, 256, 256, "Rescaling texture, courier 512x512 resizing to 256x256\n"},
    {"tall", 256, 1024, 512, 256, 512, "Rescaling texture, tall 256x1024 resizing to 256x512\n"},
    {"wide", 128, 16, 64, 64, 16, "Rescaling texture, wide 128x16 resizing to 64x16\n"},
    {"fits", 256, 256, 256, 256, 256, ""},
    {"no limit reported", 256, 256, 0, 256, 256, ""},
};

TEST_F(TextureBinding, TooLargeForTheMaximumIsRescaledWithATrace) {
  for (const RescaleCase& c : kRescales) {
    SCOPED_TRACE(c.name);
    std::string trace;
    RenderSeams seams;
    seams.maxTextureSize = [&c] { return c.maximum; };
    // Refers to this pass's trace string, so the next pass must install new seams before it binds
    // anything.
    seams.debugTrace = [&trace](const char* text) { trace += text; };
    context_.SetSeams(seams);
    Texture texture;
    Fill(texture, c.width, c.height, 4, 0x80, c.name);
    ASSERT_EQ(context_.BindTexture(&texture), S_OK);
    EXPECT_EQ(texture.Width(), c.newWidth);
    EXPECT_EQ(texture.Height(), c.newHeight);
    EXPECT_EQ(BoundLevelSize(GL_TEXTURE_WIDTH), c.newWidth);
    EXPECT_EQ(BoundLevelSize(GL_TEXTURE_HEIGHT), c.newHeight);
    EXPECT_EQ(trace, c.trace);
    DeleteGLTexture(&texture);
  }
}

TEST_F(TextureBinding, RejectedUploadKeepsNoNameAndTriesAgain) {
  GLint maximum = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maximum);
  ASSERT_GT(maximum, 0);
  RenderSeams seams;
  seams.maxTextureSize = [] { return 0; };  // as if OpenGL gave no limit
  context_.SetSeams(seams);
  Texture texture;
  // With the limit reported as 0 the rescale is skipped, and OpenGL itself refuses an image twice
  // its maximum width.
  Fill(texture, maximum * 2, 1, 3, 0x80, "too wide");
  // A refused upload still returns S_OK; a caller can tell only from the zero name and the pending
  // flag.
  EXPECT_EQ(context_.BindTexture(&texture), S_OK);
  EXPECT_EQ(texture.GLName(), 0u);
  EXPECT_TRUE(texture.UploadPending());
  EXPECT_EQ(context_.BindTexture(&texture), S_OK);
  // The flag stayed set, so the second bind tried the upload again.
  EXPECT_EQ(calls_.texImage, 2);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(TextureBinding, StaleErrorsDoNotFailAnUpload) {
  glEnable(0xFFFF);  // leaves GL_INVALID_ENUM behind
  Texture texture;
  Fill(texture, 2, 2, 4, 1, "after error");
  // The error left above must not be taken for one raised by this upload, or the new texture would
  // be given up.
  ASSERT_EQ(context_.BindTexture(&texture), S_OK);
  EXPECT_NE(texture.GLName(), 0u);
}

TEST_F(TextureBinding, RefusalsAndDeletion) {
  Texture empty;
  EXPECT_EQ(context_.BindTexture(nullptr), E_POINTER);
  EXPECT_EQ(context_.BindTexture(&empty), E_FAIL);
  EXPECT_EQ(DeleteGLTexture(nullptr), E_POINTER);
  // Nothing was uploaded, so there is nothing to delete, which is S_FALSE and not a failure.
  EXPECT_EQ(DeleteGLTexture(&empty), S_FALSE);
  Texture texture;
  Fill(texture, 2, 2, 4, 1, "t");
  ASSERT_EQ(context_.BindTexture(&texture), S_OK);
  // Kept aside because DeleteGLTexture sets the texture's own name to 0.
  const GLuint name = texture.GLName();
  EXPECT_EQ(DeleteGLTexture(&texture), S_OK);
  EXPECT_EQ(texture.GLName(), 0u);
  EXPECT_FALSE(glIsTexture(name));
}

TEST_F(TextureBinding, TheSystemSeamsAskOpenGL) {
  const RenderSeams seams = SystemRenderSeams();
  GLint maximum = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maximum);
  EXPECT_EQ(seams.maxTextureSize(), maximum);
  // The output is not read back; the call only has to return.
  seams.debugTrace("assets test: debugger output reached\n");
}

}  // namespace
