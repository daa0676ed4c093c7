#pragma once
// Pictures kept as binary PPM files (P6, 8 bits per channel, rows top first),
// plain or gzip-compressed: the render tests' reference pictures, the
// pictures a test leaves behind for a person to look at, and the scene
// benchmark's last frame.

#include <string>

#include "support/RgbPicture.h"

// Writes the picture, gzip-compressed when the path ends in ".gz"; false
// when the file cannot be written whole.
bool WritePpm(const std::string& path, const RgbPicture& picture);

// The picture of a P6 file with samples of 8 bits, plain or gzip-compressed;
// empty when there is no such file or it ends early.
RgbPicture ReadPpm(const std::string& path);
