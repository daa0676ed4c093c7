#include "COMMON/Utf8Text.h"

#include <cstdint>

namespace {

constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800, kLastSurrogate = 0xDFFF;

bool IsCharacter(char32_t value) {
  return value <= kLastCharacter && (value < kFirstSurrogate || value > kLastSurrogate);
}

// The number of bytes a sequence has after its lead byte, and the value bits
// the lead byte carries; false for a byte that cannot lead.
bool ReadLead(std::uint8_t lead, int& following, char32_t& value) {
  if (lead < 0x80) {
    following = 0;
    value = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    following = 1;
    value = lead & 0x1Fu;
  } else if ((lead & 0xF0) == 0xE0) {
    following = 2;
    value = lead & 0x0Fu;
  } else if ((lead & 0xF8) == 0xF0) {
    following = 3;
    value = lead & 0x07u;
  } else {
    return false;
  }
  return true;
}

// The smallest value that needs a sequence of that many bytes after the lead.
constexpr char32_t kShortestOf[] = {0, 0x80, 0x800, 0x10000};

}  // namespace

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (std::size_t i = 0; i < text.size();) {
    int following = 0;
    char32_t value = 0;
    if (!ReadLead(static_cast<std::uint8_t>(text[i]), following, value)) return std::nullopt;
    if (text.size() - i <= static_cast<std::size_t>(following)) return std::nullopt;
    for (int k = 1; k <= following; ++k) {
      const auto next = static_cast<std::uint8_t>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      value = (value << 6) | (next & 0x3Fu);
    }
    if (value < kShortestOf[following] || !IsCharacter(value)) return std::nullopt;
    characters.push_back(value);
    i += static_cast<std::size_t>(following) + 1;
  }
  return characters;
}

void AppendUtf8(char32_t c, std::string& text) {
  if (!IsCharacter(c)) return;
  auto byte = [&text](char32_t bits) { text.push_back(static_cast<char>(static_cast<std::uint8_t>(bits))); };
  if (c < 0x80) {
    byte(c);
  } else if (c < 0x800) {
    byte(0xC0 | (c >> 6));
    byte(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    byte(0xE0 | (c >> 12));
    byte(0x80 | ((c >> 6) & 0x3F));
    byte(0x80 | (c & 0x3F));
  } else {
    byte(0xF0 | (c >> 18));
    byte(0x80 | ((c >> 12) & 0x3F));
    byte(0x80 | ((c >> 6) & 0x3F));
    byte(0x80 | (c & 0x3F));
  }
}
