#pragma once
// Every embedded resource of the saver and how it is made: the nine textures
// and the four glyph mesh sets, under the names the program looks them up by.

#include <string>
#include <vector>

#include "assets/glyphs/Image.h"
#include "assets/glyphs/MeshData.h"
#include "StoredForms.h"

struct GeneratedAsset {
  std::string resourceName;      // name of the embedded resource
  std::string fileName;          // container file under resources/
  Bytes payload;                 // the stored record, before compressing
  Image picture;                 // textures: the picture (top row first)
  std::vector<MeshData> meshes;  // mesh sets: the meshes
};

// Makes all thirteen assets; false (with a message on stderr) when a font is
// missing or a record cannot be written.
bool GenerateAssets(std::vector<GeneratedAsset>& assets);
