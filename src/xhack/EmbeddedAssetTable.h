#pragma once
// The table of the linked asset containers, written by the build from the
// Windows resource script (EmbeddedAssetData.cpp.in).

#include <cstdint>
#include <span>

struct EmbeddedAsset {
  const char* name;
  const std::uint8_t* begin;
  const std::uint8_t* end;
};

std::span<const EmbeddedAsset> EmbeddedAssetTable();
