// A picture file next to the program becomes a texture through the texture
// cache and is drawn on a real OpenGL context the right way up.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <string>

#include "assets/ModuleAssetSource.h"
#include "assets/RenderContext.h"
#include "support/PictureWriters.h"
#include "win/assets/GLTestWindow.h"

namespace {

std::string ProgramFolder() {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  const std::string full(path, length);
  return full.substr(0, full.find_last_of('\\') + 1);
}

// Top half red, bottom half green.
DecodedPicture RedOverGreen() {
  DecodedPicture picture;
  AllocatePicture(picture, 4, 4);
  for (std::uint32_t y = 0; y < 4; ++y) {
    for (std::uint32_t x = 0; x < 4; ++x) {
      std::uint8_t* pixel = picture.Pixel(x, y);
      pixel[y < 2 ? 2 : 1] = 0xFF;
    }
  }
  return picture;
}

TEST(PictureFileTextureTest, IsDrawnFromAFileNextToTheProgram) {
  GLTestWindow window(64, 64);
  ASSERT_TRUE(window.Ready());
  const std::string path = ProgramFolder() + "picture-file-texture-test.png";
  {
    const Bytes png = WritePng(RedOverGreen());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
  RenderContext context{ProgramAssetSource()};
  Texture* texture = nullptr;
  ASSERT_EQ(context.GetTexture(path.c_str(), &texture), S_OK);
  DeleteFileA(path.c_str());
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Width(), 4);
  EXPECT_EQ(texture->Channels(), 3);
  ASSERT_EQ(context.BindTexture(texture), S_OK);

  // The whole window, texture coordinates 0..1 from the bottom left.
  glViewport(0, 0, 64, 64);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_TEXTURE_2D);
  glColor3f(1, 1, 1);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0), glVertex2f(-1, -1);
  glTexCoord2f(1, 0), glVertex2f(1, -1);
  glTexCoord2f(1, 1), glVertex2f(1, 1);
  glTexCoord2f(0, 1), glVertex2f(-1, 1);
  glEnd();
  glFinish();
  const std::vector<std::uint8_t> pixels = window.ReadBackBuffer();  // RGB, bottom row first
  const std::uint8_t* top = pixels.data() + (56 * 64 + 32) * 3;
  const std::uint8_t* bottom = pixels.data() + (8 * 64 + 32) * 3;
  EXPECT_GT(top[0], 200);
  EXPECT_LT(top[1], 60);
  EXPECT_LT(bottom[0], 60);
  EXPECT_GT(bottom[1], 200);
}

}  // namespace
