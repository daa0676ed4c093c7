#pragma once
// The colours X spells with digits, read without a server: "#rgb",
// "#rrggbb", "#rrrgggbbb", "#rrrrggggbbbb" (each channel's high bits, as
// XParseColor takes them) and "rgb:r/g/b" with one to four hexadecimal
// digits a channel (scaled to the channel's whole range). Names from the
// server's colour database need the display (ColorNames.h).

#include <cstdint>
#include <string_view>

// False when the text is none of those forms; color is then left alone.
bool ParseNumericColor(std::string_view text, std::uint32_t& color);
