#pragma once
// The program icon: three falling streams of glyph-like marks on black,
// brightest at the head, at 32 x 32 and 16 x 16 pixels in 32-bit colour, as
// the bytes of an .ico file.

#include <cstdint>
#include <vector>

std::vector<std::uint8_t> ProgramIconFile();
