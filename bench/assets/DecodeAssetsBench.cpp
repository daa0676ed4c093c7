// Decoding the thirteen embedded assets at start: inflating each container
// and reading its record into a texture or a mesh set, from the committed
// container files (read into memory once, as the program finds its resources
// already mapped), and the same with reading the files from disk.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "assets/MeshSet.h"
#include "assets/ResourceContainer.h"
#include "assets/Texture.h"
#include "support/AssetTable.h"

namespace {

std::vector<std::uint8_t> ReadFile(const char* file) {
  std::ifstream in(std::string(DRZ_RESOURCES_DIR) + "/" + file, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Decodes one container into a new object of its kind; false on failure.
bool Decode(const ExpectedAsset& asset, const std::vector<std::uint8_t>& bytes) {
  std::unique_ptr<SerializableObject> object;
  if (asset.meshSet) {
    object = std::make_unique<MeshSet>();
  } else {
    object = std::make_unique<Texture>();
  }
  const HRESULT result = DecodeContainer(object.get(), bytes.data(), static_cast<std::uint32_t>(bytes.size()));
  benchmark::DoNotOptimize(object.get());
  return SUCCEEDED(result);
}

void DecodeAllThirteen(benchmark::State& state) {
  std::vector<std::vector<std::uint8_t>> containers;
  std::int64_t bytes = 0;
  for (const ExpectedAsset& asset : kExpectedAssets) {
    containers.push_back(ReadFile(asset.file));
    bytes += static_cast<std::int64_t>(containers.back().size());
  }
  for (auto _ : state) {
    for (std::size_t i = 0; i < containers.size(); ++i) {
      if (!Decode(kExpectedAssets[i], containers[i])) {
        state.SkipWithError(kExpectedAssets[i].file);
        return;
      }
    }
  }
  state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(DecodeAllThirteen)->Unit(benchmark::kMillisecond);

void ReadAndDecodeAllThirteenFromDisk(benchmark::State& state) {
  for (auto _ : state) {
    for (const ExpectedAsset& asset : kExpectedAssets) {
      if (!Decode(asset, ReadFile(asset.file))) {
        state.SkipWithError(asset.file);
        return;
      }
    }
  }
}
BENCHMARK(ReadAndDecodeAllThirteenFromDisk)->Unit(benchmark::kMillisecond);

// Each asset alone, to show where the time goes.
void DecodeOne(benchmark::State& state) {
  const ExpectedAsset& asset = kExpectedAssets[state.range(0)];
  const std::vector<std::uint8_t> container = ReadFile(asset.file);
  state.SetLabel(asset.file);
  for (auto _ : state) {
    if (!Decode(asset, container)) {
      state.SkipWithError(asset.file);
      return;
    }
  }
}
BENCHMARK(DecodeOne)->DenseRange(0, static_cast<int>(std::size(kExpectedAssets)) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
