#pragma once
// Every container of resources/ read from disk and held under its resource
// name, as the Linux program links them: the art of native GL tests and
// benchmarks.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/LinkedAssetSource.h"
#include "support/AssetTable.h"

class ResourceArt {
 public:
  explicit ResourceArt(const std::string& folder) : files_(ReadFiles(folder)), table_(Table(files_)) {}
  ResourceArt(const ResourceArt&) = delete;
  ResourceArt& operator=(const ResourceArt&) = delete;

  const LinkedAssetSource& Source() const { return source_; }

 private:
  static std::vector<std::vector<std::uint8_t>> ReadFiles(const std::string& folder) {
    std::vector<std::vector<std::uint8_t>> files;
    for (const ExpectedAsset& asset : kExpectedAssets) {
      std::ifstream file(folder + "/" + asset.file, std::ios::binary);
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

  const std::vector<std::vector<std::uint8_t>> files_;
  const std::vector<LinkedAsset> table_;
  const LinkedAssetSource source_{table_};
};
