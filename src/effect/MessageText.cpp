#include "effect/MessageText.h"

#include <cstdint>

namespace {

constexpr std::uint8_t kContinuationMask = 0xC0, kContinuation = 0x80;

bool IsContinuation(std::uint8_t byte) { return (byte & kContinuationMask) == kContinuation; }

// The bytes after the lead byte and the lowest and highest second byte the
// lead allows (which rules out overlong forms, surrogates and values past
// U+10FFFF at the first byte they show in); following < 0: no lead byte.
struct LeadForm {
  int following;
  std::uint8_t lowSecond, highSecond;
  char32_t bits;
};

LeadForm FormOf(std::uint8_t lead) {
  if (lead < 0x80) return {0, 0, 0, lead};
  if (lead >= 0xC2 && lead <= 0xDF) return {1, 0x80, 0xBF, lead & 0x1Fu};
  if (lead == 0xE0) return {2, 0xA0, 0xBF, lead & 0x0Fu};
  if (lead == 0xED) return {2, 0x80, 0x9F, lead & 0x0Fu};
  if (lead >= 0xE1 && lead <= 0xEF) return {2, 0x80, 0xBF, lead & 0x0Fu};
  if (lead == 0xF0) return {3, 0x90, 0xBF, lead & 0x07u};
  if (lead == 0xF4) return {3, 0x80, 0x8F, lead & 0x07u};
  if (lead >= 0xF1 && lead <= 0xF3) return {3, 0x80, 0xBF, lead & 0x07u};
  return {-1, 0, 0, 0};
}

}  // namespace

std::u32string DecodeMessageUtf8(std::string_view text) {
  std::u32string characters;
  std::size_t i = 0;
  while (i < text.size()) {
    const LeadForm form = FormOf(static_cast<std::uint8_t>(text[i++]));
    if (form.following < 0) {
      characters.push_back(kReplacementCharacter);
      continue;
    }
    char32_t value = form.bits;
    int read = 0;
    for (; read < form.following && i < text.size(); ++read, ++i) {
      const auto next = static_cast<std::uint8_t>(text[i]);
      const bool fits = read == 0 ? next >= form.lowSecond && next <= form.highSecond : IsContinuation(next);
      if (!fits) break;
      value = (value << 6) | (next & 0x3Fu);
    }
    // A sequence cut short is one replacement; the byte that cut it starts anew.
    characters.push_back(read == form.following ? value : kReplacementCharacter);
  }
  return characters;
}

// The cut moves back to the lead byte of a sequence it would split; stray
// continuation bytes are characters of their own and may be cut after.
std::size_t Utf8FittingLength(const char* text, std::size_t length, std::size_t capacity) {
  if (capacity == 0) return 0;
  if (length < capacity) return length;
  const std::size_t cut = capacity - 1;
  constexpr std::size_t kLongestTail = 3;
  std::size_t lead = cut;
  while (lead > 0 && cut - lead < kLongestTail && IsContinuation(static_cast<std::uint8_t>(text[lead]))) --lead;
  const LeadForm form = FormOf(static_cast<std::uint8_t>(text[lead]));
  const bool splits = lead < cut && form.following > 0 && lead + static_cast<std::size_t>(form.following) >= cut;
  return splits ? lead : cut;
}
