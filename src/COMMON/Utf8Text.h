#pragma once
// UTF-8 text read as Unicode characters, strictly: an overlong form, a
// surrogate, a value past U+10FFFF or a sequence cut short is no character,
// and text holding one is refused whole rather than read with guesses.

#include <optional>
#include <string>
#include <string_view>

// The characters of the text, or nothing when it is not valid UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view text);

// Appends the UTF-8 form of one character (nothing for a value that is no
// character: a surrogate or past U+10FFFF).
void AppendUtf8(char32_t character, std::string& text);
