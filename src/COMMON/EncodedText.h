#pragma once
// Texts that the program keeps in a base-85 form of its own and decodes only
// where they are used: message texts, captions, class names, registry paths,
// library and routine names, addresses and formats.
//
// Every group of five digit characters ('*' = 0 to '~' = 84, most significant
// first) holds one 32-bit word; each word gives four bytes, least significant
// first. A text ends at its first zero byte, so the last group carries the end
// of the text padded with zeros.
//
// The source stays readable: ENCODED_TEXT("...") encodes its literal while
// compiling, so only the encoded form reaches the program.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr char kFirstDigitChar = '*';
inline constexpr std::uint32_t kDigitBase = 85;
inline constexpr std::size_t kCharsPerWord = 5;
inline constexpr std::size_t kBytesPerWord = 4;

// Decodes every whole group of five characters into four bytes; a shorter tail
// is ignored. Characters outside the digit range are not rejected: they take
// part in the arithmetic with their out-of-range values, and words wrap at 2^32.
std::string DecodeText(std::string_view encoded);

// The five digit characters of one word.
constexpr std::array<char, kCharsPerWord> EncodeWord(std::uint32_t word) {
  std::array<char, kCharsPerWord> digits{};
  for (std::size_t i = 0; i < kCharsPerWord; ++i) {
    digits[kCharsPerWord - 1 - i] = static_cast<char>(kFirstDigitChar + static_cast<char>(word % kDigitBase));
    word /= kDigitBase;
  }
  return digits;
}

// Encodes bytes as whole words, padding the last word with zero bytes.
std::string EncodeText(std::string_view bytes);

// A compile-time encoded literal: the text, its terminator and the zero padding
// of the last word, as digit characters, followed by a terminator of its own.
template <std::size_t LiteralSize>
struct EncodedLiteral {
  static constexpr std::size_t kWords = (LiteralSize + kBytesPerWord - 1) / kBytesPerWord;
  std::array<char, kWords * kCharsPerWord + 1> chars{};
  constexpr const char* data() const { return chars.data(); }
};

template <std::size_t LiteralSize>
consteval EncodedLiteral<LiteralSize> EncodeLiteral(const char (&text)[LiteralSize]) {
  EncodedLiteral<LiteralSize> result;
  for (std::size_t word = 0; word < result.kWords; ++word) {
    std::uint32_t value = 0;
    for (std::size_t byte = 0; byte < kBytesPerWord; ++byte) {
      const std::size_t at = word * kBytesPerWord + byte;
      const std::uint8_t b = at < LiteralSize ? static_cast<std::uint8_t>(text[at]) : 0;
      value |= static_cast<std::uint32_t>(b) << (8 * byte);
    }
    const auto digits = EncodeWord(value);
    for (std::size_t i = 0; i < kCharsPerWord; ++i) result.chars[word * kCharsPerWord + i] = digits[i];
  }
  return result;
}

// The encoded form of a string literal, as a pointer to static storage. The
// literal itself is used only while compiling and does not reach the program.
#define ENCODED_TEXT(literal)                                         \
  ([]() -> const char* {                                              \
    static constexpr auto kEncodedLiteral = ::EncodeLiteral(literal); \
    return kEncodedLiteral.data();                                    \
  }())

// One encoded constant and, once read, its decoded text.
class EncodedText {
 public:
  explicit EncodedText(const char* encoded) : encoded_(encoded ? encoded : "") {}

  // The decoded text, decoded at the first access and kept. A constant that
  // decodes to nothing is decoded again at each access, with the same result.
  const char* Text();
  operator const char*() { return Text(); }

 private:
  std::string encoded_;
  std::string decoded_;
};
