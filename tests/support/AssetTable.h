#pragma once
// The thirteen embedded assets as the program expects them, for the tests and
// the benchmarks: which record each
// resource holds, the size, channels and stored name of each texture, the
// payload size of each texture record, and the meshes of each set.

#include <cstdint>
#include <string>
#include <vector>

struct ExpectedAsset {
  const char* name;  // resource name, upper case
  const char* file;  // container file under resources/
  bool meshSet;      // a mesh set; otherwise a texture record
  std::int32_t width;
  std::int32_t height;
  std::int32_t channels;
  const char* textureName;     // stored in the record; "" for none
  std::uint32_t payloadBytes;  // inflated texture record
  std::uint32_t meshCount;
};

inline const ExpectedAsset kExpectedAssets[] = {
    {"BAR", "BAR.tex", false, 256, 256, 3, "", 196622, 0},
    {"COURIER", "COURIER.tex", false, 512, 512, 4, "courier-a.bmp", 1048616, 0},
    {"COURIER.MHG", "COURIER.MHG", true, 0, 0, 0, "", 0, 40},
    {"F", "F.tex", false, 256, 256, 4, "font1-a.bmp", 262182, 0},
    {"INVADERS", "INVADERS.tex", false, 512, 512, 4, "invaders-a.bmp", 1048617, 0},
    {"INVADERS.MHG", "INVADERS.MHG", true, 0, 0, 0, "", 0, 5},
    {"LOGO", "LOGO.tex", false, 256, 64, 4, "logo.bmp", 65571, 0},
    {"MATRIX", "MATRIX.tex", false, 512, 512, 4, "matrix-a.bmp", 1048615, 0},
    {"MATRIX.MHG", "MATRIX.MHG", true, 0, 0, 0, "", 0, 32},
    {"MCODE", "MCODE.tex", false, 512, 512, 4, "mcode-a.bmp", 1048614, 0},
    {"MCODE.MHG", "MCODE.MHG", true, 0, 0, 0, "", 0, 38},
    {"VELDRA", "VELDRA.tex", false, 512, 512, 4, "veldra-a.bmp", 1048615, 0},
    {"SPARK", "SPARK.tex", false, 32, 32, 4, "spark-a.bmp", 4134, 0},
};

// The names of a set's meshes, in order: numbered meshes for the glyph sets
// (the courier set's first is its text object), the figures' parts for the
// invaders; empty for anything else.
inline std::vector<std::string> ExpectedMeshNames(const std::string& set) {
  if (set == "INVADERS.MHG") {
    return {"Box02", "GeoSphere01", "Cone01", "GeoSphere02", "Cone02"};
  }
  std::vector<std::string> names;
  for (const ExpectedAsset& asset : kExpectedAssets) {
    if (!asset.meshSet || set != asset.name) continue;
    if (set == "COURIER.MHG") names.push_back("Text01");
    for (int i = 1; names.size() < asset.meshCount; ++i) {
      names.push_back((i < 10 ? "Mesh0" : "Mesh") + std::to_string(i));
    }
  }
  return names;
}

// Whether a mesh set holds extruded glyphs (centred, about one cell high)
// rather than figures.
inline bool HoldsGlyphMeshes(const ExpectedAsset& asset) {
  return asset.meshSet && std::string(asset.name) != "INVADERS.MHG";
}

// The table's textures or its mesh sets.
inline std::vector<ExpectedAsset> ExpectedAssetsOfKind(bool meshSets) {
  std::vector<ExpectedAsset> kind;
  for (const ExpectedAsset& asset : kExpectedAssets) {
    if (asset.meshSet == meshSets) kind.push_back(asset);
  }
  return kind;
}
