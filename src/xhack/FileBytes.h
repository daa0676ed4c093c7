#pragma once
// The whole of a font or picture file the user named, for the glyph
// builder. False when it cannot be read, is empty, or is larger than any
// such file is (the largest CJK collections stay far below the limit, and so
// does a picture of 64 mebipixels stored raw).

#include <cstdint>
#include <vector>

bool ReadFileBytes(const char* path, std::vector<std::uint8_t>& bytes);
