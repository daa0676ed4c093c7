#pragma once
// Writes a picture as a PNG file with libpng (grey, RGB or RGBA; top row
// first). Returns false when the file cannot be written.

#include <string>

#include "assets/glyphs/Image.h"

bool WritePng(const std::string& path, const Image& image);
