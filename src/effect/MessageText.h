#pragma once
// The characters of an intro message line as its stored UTF-8 bytes read
// (the Linux form), and where a line too long for its field is cut. A
// message is only drawn, so bad bytes are never refused: each broken
// sequence reads as one U+FFFD, and the characters around it stay as typed.

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The characters of UTF-8 text; each maximal piece of a broken, overlong or
// surrogate sequence, and each byte that cannot start one, is one U+FFFD.
std::u32string DecodeMessageUtf8(std::string_view text);

// How many of the first `length` bytes of UTF-8 text fit a field of
// `capacity` bytes with its terminator, never splitting a character.
std::size_t Utf8FittingLength(const char* text, std::size_t length, std::size_t capacity);
