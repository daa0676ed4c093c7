#pragma once
// Pictures of the art for people: textures.png, a contact sheet of every
// texture (over black, as the program blends them), and meshes-<SET>.png, a
// few meshes of each set drawn solid and mirror-mapped with the reflection
// map, by a small software renderer.

#include <string>
#include <vector>

#include "AssetCatalog.h"

bool WriteAssetPreviews(const std::vector<GeneratedAsset>& assets, const std::string& dir);
