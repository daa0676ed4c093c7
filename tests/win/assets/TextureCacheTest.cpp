/*
 * Exercises the texture cache behind RenderContext: GetTexture loads a name on its first request
 * and finds it afterwards, ReleaseTexture drops it with its OpenGL texture, and meshes attach and
 * detach by the name in slot 0. Results tell the cases apart: S_OK for work done, S_FALSE for
 * nothing to do or already there, negative values for failure. The fixture writes two small
 * container files into a temporary folder and makes it the current directory, so relative names
 * resolve there.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "assets/ModuleAssetSource.h"
#include "assets/Mesh.h"
#include "assets/RenderContext.h"
#include "assets/ResourceLoading.h"
#include "assets/TextureCache.h"
#include "support/CaseName.h"
#include "support/FailingAllocation.h"
#include "support/StoredBytes.h"
#include "win/assets/GLTestWindow.h"

namespace {

// Writes a texture container file and returns nothing; the test works in a
// folder of its own, so that short relative names (which fit a mesh's
// 16-character texture slot) reach the files.
void WriteTextureFile(const char* path, std::int32_t size, std::uint8_t value, const char* storedName) {
  Texture texture;
  const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size * size * 4), value);
  ASSERT_EQ(texture.SetImage(size, size, 4, pixels.data()), S_OK);
  ASSERT_EQ(texture.SetName(storedName), S_OK);
  const Bytes container = MakeContainer(StoredForm(texture), true);
  // CREATE_ALWAYS overwrites a file left by an earlier run.
  HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  WriteFile(file, container.data(), static_cast<DWORD>(container.size()), &written, nullptr);
  CloseHandle(file);
  // Checked after CloseHandle, so a short write does not leave the file open.
  ASSERT_EQ(written, container.size());
}

class TextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    ASSERT_GT(GetTempPathA(MAX_PATH, temp), 0u);
    // The process id keeps test programs running at the same time out of each other's folder.
    folder_ = std::string(temp) + "drz-assets-cache-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder_.c_str(), nullptr);
    GetCurrentDirectoryA(MAX_PATH, previous_);
    ASSERT_TRUE(SetCurrentDirectoryA(folder_.c_str()));
    // The stored name differs from the file name, so a test can see which of the two the cache
    // uses.
    WriteTextureFile("tile.tex", 4, 0x30, "stored-name.bmp");
    WriteTextureFile("other.tex", 2, 0x50, "");
  }
  void TearDown() override {
    // Windows does not remove a folder that is a process's current directory, so the old one comes
    // back first. The files go next, because RemoveDirectoryA needs an empty folder.
    SetCurrentDirectoryA(previous_);
    DeleteFileA((folder_ + "\\tile.tex").c_str());
    DeleteFileA((folder_ + "\\other.tex").c_str());
    RemoveDirectoryA(folder_.c_str());
  }

  std::string folder_;
  char previous_[MAX_PATH] = {};
  GLTestWindow window_{32, 32};
  RenderContext context_{ProgramAssetSource()};
};

TEST_F(TextureCacheTest, LoadsOnceThenFindsByName) {
  Texture* first = nullptr;
  ASSERT_EQ(context_.GetTexture("tile.tex", &first), S_OK);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Width(), 4);
  EXPECT_EQ(first->Name(), "tile.tex");  // the request's name, not the stored one
  Texture* again = nullptr;
  // S_FALSE marks a texture that was already cached; the caller gets the same pointer.
  EXPECT_EQ(context_.GetTexture("tile.tex", &again), S_FALSE);
  EXPECT_EQ(again, first);
  EXPECT_EQ(context_.Cache().Count(), 1u);
}

// Each allocation of a first load made to fail in turn: the load reports a
// failure (the source tried last decides which) and caches nothing, or, once
// no allocation fails, loads; nothing escapes as an exception.
TEST_F(TextureCacheTest, RunningOutOfMemoryIsAResultAndCachesNothing) {
  const char* kLongName = "tile-with-a-long-name.tex";  // too long to be kept without an allocation
  ASSERT_TRUE(CopyFileA("tile.tex", kLongName, FALSE));
  int failures = 0;
  // The skip value is the number of allocations let through before one fails: 0 fails the first, 1
  // the second, and so on until a load completes untouched. The upper bound only stops a loop that
  // would never get there.
  for (std::int64_t skip = 0; skip < 100000; ++skip) {
    // A new cache for each pass, so every pass is a first load.
    TextureCache cache{ProgramAssetSource()};
    Texture* texture = nullptr;
    HRESULT result = E_FAIL;
    bool failed = false;
    {
      // Lives only in this inner block, so the checks below can allocate freely.
      FailingAllocation failing(skip);
      EXPECT_NO_THROW(result = cache.GetTexture(kLongName, &texture)) << "allocation " << skip;
      failed = failing.Happened();
    }
    if (!failed) {
      EXPECT_EQ(result, S_OK);
      EXPECT_EQ(cache.Count(), 1u);
      break;
    }
    ++failures;
    EXPECT_TRUE(FAILED(result)) << "allocation " << skip;
    EXPECT_EQ(texture, nullptr);
    EXPECT_EQ(cache.Count(), 0u);
  }
  // Shows that at least one allocation was made to fail; otherwise the loop would have proved
  // nothing.
  EXPECT_GT(failures, 0);
  DeleteFileA(kLongName);
}

TEST_F(TextureCacheTest, NamesDifferByCase) {
  Texture* lower = nullptr;
  Texture* upper = nullptr;
  ASSERT_EQ(context_.GetTexture("tile.tex", &lower), S_OK);
  // The file system finds the file under either spelling; the cache does not.
  ASSERT_EQ(context_.GetTexture("TILE.TEX", &upper), S_OK);
  EXPECT_NE(lower, upper);
  EXPECT_EQ(context_.Cache().Count(), 2u);
}

TEST_F(TextureCacheTest, EmbeddedResourceComesFirst) {
  Texture* texture = nullptr;
  ASSERT_EQ(context_.GetTexture("TILE", &texture), S_OK);
  EXPECT_EQ(texture->Width(), 4);
  // The file tile.tex is 4 wide as well but filled with 0x30, so 0x40 identifies the embedded
  // picture.
  EXPECT_EQ(texture->Pixels()[1], 0x40);
  EXPECT_EQ(texture->Name(), "TILE");
}

TEST_F(TextureCacheTest, UnknownNameFailsAndAddsNothing) {
  // Starts as a non-null dummy, so the null found below shows that a failed call clears the
  // output.
  Texture* texture = reinterpret_cast<Texture*>(1);
  // Failure codes are negative as HRESULT values; which one comes back is left open.
  EXPECT_LT(context_.GetTexture("nowhere.tex", &texture), 0);
  EXPECT_EQ(texture, nullptr);
  EXPECT_EQ(context_.Cache().Count(), 0u);
  EXPECT_EQ(context_.GetTexture(nullptr, &texture), E_POINTER);
  EXPECT_EQ(context_.GetTexture("tile.tex", nullptr), E_POINTER);
}

TEST_F(TextureCacheTest, ReleaseRemovesOneAndKeepsTheOrder) {
  Texture* tile = nullptr;
  Texture* other = nullptr;
  ASSERT_EQ(context_.GetTexture("tile.tex", &tile), S_OK);
  ASSERT_EQ(context_.GetTexture("other.tex", &other), S_OK);
  ASSERT_EQ(context_.BindTexture(tile), S_OK);
  // Read before the release, since tile must not be used once the cache has dropped it.
  const GLuint name = tile->GLName();
  EXPECT_EQ(context_.ReleaseTexture("nowhere"), S_FALSE);
  EXPECT_EQ(context_.ReleaseTexture("tile.tex"), S_OK);
  // Releasing also deletes the OpenGL texture, which needs the context to be current.
  EXPECT_FALSE(glIsTexture(name));
  EXPECT_EQ(context_.Cache().Count(), 1u);
  EXPECT_EQ(context_.ReleaseTexture("tile.tex"), S_FALSE);
  Texture* found = nullptr;
  EXPECT_EQ(context_.GetTexture("other.tex", &found), S_FALSE);
  // Removing the earlier entry leaves the other texture at the same address, so pointers already
  // handed out for it stay good.
  EXPECT_EQ(found, other);
}

TEST_F(TextureCacheTest, MeshesAttachAndDetachThroughSlotZero) {
  Mesh first;
  Mesh second;
  Mesh unnamed;
  ASSERT_EQ(first.SetTextureName("tile.tex", 0), S_OK);
  ASSERT_EQ(second.SetTextureName("tile.tex", 0), S_OK);
  // A mesh with no texture name has nothing to attach, which is not an error.
  EXPECT_EQ(context_.AttachMeshTexture(&unnamed), S_FALSE);
  ASSERT_EQ(context_.AttachMeshTexture(&first), S_OK);
  ASSERT_EQ(context_.AttachMeshTexture(&second), S_OK);
  // Both meshes share one cached texture. The cache keeps no count of its users, so the first
  // detach takes it away from both.
  EXPECT_EQ(first.TextureRef(0), second.TextureRef(0));
  EXPECT_EQ(context_.AttachMeshTexture(&first), S_FALSE);  // already attached
  EXPECT_EQ(context_.Cache().Count(), 1u);

  // The first detach releases the shared texture; the second finds nothing
  // left to release and only clears its reference.
  EXPECT_EQ(context_.DetachMeshTexture(&first), S_OK);
  EXPECT_EQ(first.TextureRef(0), nullptr);
  EXPECT_EQ(context_.Cache().Count(), 0u);
  EXPECT_EQ(context_.DetachMeshTexture(&second), S_OK);
  EXPECT_EQ(second.TextureRef(0), nullptr);
  EXPECT_EQ(context_.DetachMeshTexture(&second), S_FALSE);
  EXPECT_EQ(context_.DetachMeshTexture(&unnamed), S_FALSE);
}

TEST_F(TextureCacheTest, AttachingAMissingTextureFails) {
  Mesh mesh;
  ASSERT_EQ(mesh.SetTextureName("missing.tex", 0), S_OK);
  EXPECT_LT(context_.AttachMeshTexture(&mesh), 0);
  // The reference stays null after a failure, so the mesh does not look attached.
  EXPECT_EQ(mesh.TextureRef(0), nullptr);
}

TEST(ResourceLoading, ResultCodes) {
  Texture texture;
  EXPECT_EQ(LoadFromResource(&texture, "NO SUCH RESOURCE"), E_FAIL);
  EXPECT_EQ(LoadFromResource(&texture, "TILE"), S_OK);
  // Loaded directly, a texture keeps its stored name; GetTexture gives it the requested name
  // instead.
  EXPECT_EQ(texture.Name(), "tile-a.bmp");
  EXPECT_EQ(LoadFromContainerFile(&texture, "Z:\\no\\such\\file.tex"), E_FAIL);
  EXPECT_EQ(LoadFromResource(nullptr, "TILE"), E_POINTER);
}

}  // namespace
