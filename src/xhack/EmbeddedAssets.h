#pragma once
// The asset containers linked into the program: the files under resources/
// that the Windows resource script embeds, by the same names, so both
// programs draw from the same bytes. The build reads the names and files
// from that script.

#include <cstdint>

// The bytes of the container of that name; they live as long as the program.
// False when there is none.
bool FindEmbeddedAsset(const char* name, const std::uint8_t*& bytes, std::uint32_t& size);
