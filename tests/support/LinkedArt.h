#pragma once
// Every container of resources/ under its resource name, read into memory
// and held as a table of linked containers, the way the Linux program holds
// its art. The test program defines DRZ_RESOURCES_DIR.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/LinkedAssetSource.h"
#include "support/AssetTable.h"

class LinkedArt {
 public:
  const LinkedAssetSource& Source() const { return source_; }

 private:
  static std::vector<std::vector<std::uint8_t>> ReadFiles() {
    std::vector<std::vector<std::uint8_t>> files;
    for (const ExpectedAsset& asset : kExpectedAssets) {
      std::ifstream file(std::string(DRZ_RESOURCES_DIR) + "/" + asset.file, std::ios::binary);
      files.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return files;
  }
  static std::vector<LinkedAsset> Table(const std::vector<std::vector<std::uint8_t>>& files) {
    std::vector<LinkedAsset> table;
    for (std::size_t i = 0; i < files.size(); ++i) {
      table.push_back({kExpectedAssets[i].name, files[i].data(), static_cast<std::uint32_t>(files[i].size())});
    }
    return table;
  }

  const std::vector<std::vector<std::uint8_t>> files_ = ReadFiles();
  const std::vector<LinkedAsset> table_ = Table(files_);
  const LinkedAssetSource source_{table_};
};
