/*
 * Turns a colour written in digits into one packed value without asking the X server.
 * ParseNumericColor picks the parser by prefix, and both parsers read their digits through
 * HexNumber but widen or narrow them to 8 bits by different rules. The same digit can therefore
 * give different colours: 8 becomes 0x80 after "#" and 0x88 after "rgb:".
 */
#include "xhack/NumericColor.h"

#include <array>

#include "COMMON/PortableTypes.h"

namespace {

constexpr std::size_t kMaxDigits = 4;
constexpr std::string_view kRgbPrefix = "rgb:";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The hexadecimal number of 1 to 4 digits, or -1.
long HexNumber(std::string_view digits) {
  // The length limit keeps the value within 0xFFFF, so the scaling in ParseRgbColor fits even a
  // 32-bit long.
  if (digits.empty() || digits.size() > kMaxDigits) return -1;
  long value = 0;
  for (const char c : digits) {
    const int digit = HexDigit(c);
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

// "#" forms: the digits split in three equal parts, each the high bits of its channel.
bool ParseHashColor(std::string_view digits, std::array<std::uint8_t, 3>& channels) {
  if (digits.empty() || digits.size() % 3 != 0 || digits.size() / 3 > kMaxDigits) return false;
  const std::size_t width = digits.size() / 3;
  for (std::size_t i = 0; i < 3; ++i) {
    const long value = HexNumber(digits.substr(i * width, width));
    if (value < 0) return false;
    const int bits = static_cast<int>(width) * 4;
    // One digit is shifted up, so f gives 0xF0 and not 0xFF; four digits lose their low byte, so
    // 12ab gives 0x12.
    channels[i] = static_cast<std::uint8_t>(bits >= 8 ? value >> (bits - 8) : value << (8 - bits));
  }
  return true;
}

// "rgb:" forms: each channel a fraction of its largest value.
bool ParseRgbColor(std::string_view fields, std::array<std::uint8_t, 3>& channels) {
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t slash = fields.find('/');
    // A slash must follow the first two fields and must not follow the third, which refuses both
    // "rgb:1/2" and "rgb:1/2/3/4".
    if ((slash == std::string_view::npos) != (i == 2)) return false;
    const std::string_view digits = fields.substr(0, slash);
    const long value = HexNumber(digits);
    if (value < 0) return false;
    const long largest = (1L << (4 * digits.size())) - 1;
    // Adding half the divisor rounds to the nearest value: for the digit 8, (8 * 255 + 7) / 15 is
    // 136.
    channels[i] = static_cast<std::uint8_t>((value * 255 + largest / 2) / largest);
    fields = slash == std::string_view::npos ? std::string_view() : fields.substr(slash + 1);
  }
  return true;
}

}  // namespace

bool ParseNumericColor(std::string_view text, std::uint32_t& color) {
  std::array<std::uint8_t, 3> channels{};
  const bool parsed = text.starts_with('#')          ? ParseHashColor(text.substr(1), channels)
                      : text.starts_with(kRgbPrefix) ? ParseRgbColor(text.substr(kRgbPrefix.size()), channels)
                                                     : false;
  if (parsed) color = ColorRef(channels[0], channels[1], channels[2]);
  return parsed;
}
