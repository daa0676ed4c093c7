// assetgen: makes every embedded asset of the screen saver from fonts and code
// and writes each as a container file, the form in which the program embeds
// it, and the program icon. With --docs it also draws a contact sheet of the textures and pictures
// of some meshes of each set.
//
//   assetgen OUTPUT_DIR [--docs DOCS_DIR]
//
// The output depends only on the font files and this code: the same inputs
// give the same bytes.

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "AssetCatalog.h"
#include "AssetPreviews.h"
#include "ProgramIcon.h"

namespace {

bool WriteFile(const std::string& path, const Bytes& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

int Usage() {
  std::fprintf(stderr, "usage: assetgen OUTPUT_DIR [--docs DOCS_DIR]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) return Usage();
  const std::string outDir = argv[1];
  std::string docsDir;
  if (argc == 4) {
    if (std::strcmp(argv[2], "--docs") != 0) return Usage();
    docsDir = argv[3];
  }
  const auto start = std::chrono::steady_clock::now();
  std::vector<GeneratedAsset> assets;
  if (!GenerateAssets(assets)) return 1;
  std::size_t total = 0;
  for (const GeneratedAsset& asset : assets) {
    const Bytes container = ContainerBytes(asset.payload);
    const std::string path = outDir + "/" + asset.fileName;
    if (container.empty() || !WriteFile(path, container)) {
      std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
      return 1;
    }
    total += container.size();
    std::printf("%-13s %-17s payload %8zu  container %7zu\n", asset.resourceName.c_str(), asset.fileName.c_str(),
                asset.payload.size(), container.size());
  }
  const std::string iconPath = outDir + "/drizsave.ico";
  if (!WriteFile(iconPath, ProgramIconFile())) {
    std::fprintf(stderr, "assetgen: cannot write %s\n", iconPath.c_str());
    return 1;
  }
  if (!docsDir.empty() && !WriteAssetPreviews(assets, docsDir)) {
    std::fprintf(stderr, "assetgen: cannot write the previews to %s\n", docsDir.c_str());
    return 1;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%zu assets, %zu container bytes, %.2f s\n", assets.size(), total, seconds);
  return 0;
}
