#pragma once
// The two lines of the intro message as they are drawn: each character a
// cell of the built-in message font where that font has it, otherwise a
// cell of an extra atlas drawn at load time from a system font in the same
// style and size, otherwise a blank. Portable; the system's side comes
// through a MessageSystem.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "assets/glyphs/Image.h"
#include "effect/MessageSystem.h"

// A character's place in the atlases: atlas kBuiltInMessageAtlas is the
// built-in message font, 0 and up are the extra ones; cell kBlankCell draws
// nothing.
inline constexpr std::int32_t kBuiltInMessageAtlas = -1;
inline constexpr std::int32_t kBlankCell = -1;

struct MessageGlyph {
  std::int32_t atlas = kBuiltInMessageAtlas;
  std::int32_t cell = kBlankCell;
  bool operator==(const MessageGlyph&) const = default;
};

inline constexpr int kMessageLines = 2;

struct MessageArt {
  std::vector<Image> atlases;  // RGBA, as the built-in atlas, 96 cells each
  std::array<std::vector<MessageGlyph>, kMessageLines> lines;
};

// A system face is tried for a character only while fewer than this many
// have been opened for it, so that a character no font has costs little.
inline constexpr int kMaxFacesPerCharacter = 8;

// The art of two stored lines, read and drawn with what the system has.
MessageArt BuildMessageArt(std::string_view line1, std::string_view line2, const MessageSystem& system);
