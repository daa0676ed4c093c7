#pragma once
// The font files the art is made from, as Debian's font packages install
// them (FONTS.md lists package and licence of each).

inline constexpr const char* kTypewriterFont = "/usr/share/fonts/opentype/courier-prime/Courier Prime Bold.otf";
inline constexpr const char* kKanaFont = "/usr/share/fonts/truetype/sawarabi-gothic/sawarabi-gothic-medium.ttf";
inline constexpr const char* kSevenSegmentFont = "/usr/share/fonts/truetype/dseg/DSEG7Classic-Bold.ttf";
inline constexpr const char* kFourteenSegmentFont = "/usr/share/fonts/truetype/dseg/DSEG14Classic-Bold.ttf";
inline constexpr const char* kDecorativeFont = "/usr/share/fonts/truetype/klaudia-berenika/Berenika-Bold.ttf";
inline constexpr const char* kOverlayFont = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";
inline constexpr const char* kBannerFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
