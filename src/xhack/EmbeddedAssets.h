#pragma once
// The asset containers linked into the program: the files under resources/
// that the Windows resource script embeds, by the same names, so both
// programs draw from the same bytes. The build reads the names and files
// from that script (EmbeddedAssetData.cpp.in).

#include <span>

#include "assets/LinkedAssetSource.h"

std::span<const LinkedAsset> EmbeddedAssets();
