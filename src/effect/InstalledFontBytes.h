#pragma once
// The bytes of an installed font as the system has it, for the custom
// character set: the face of the stored name, weight and style is made with
// CreateFontIndirectW and read back with GetFontData. A face inside a
// collection comes as the whole collection and its number in it, since the
// face's own tables hold offsets into the whole file. Only the named face
// counts: when the system would draw another in its place (the face has been
// removed since it was chosen), there are no bytes.

#include <cstdint>
#include <vector>

#include "effect/EffectOptions.h"

bool InstalledFontBytes(const EffectOptions& options, std::vector<std::uint8_t>& bytes, int& faceIndex);
