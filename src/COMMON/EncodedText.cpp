/*
 * Packs bytes into 32-bit words written as base-85 digits, and unpacks them again. Shifts rather
 * than memory copies fix the byte order. Text() runs DecodeText on the first access and keeps the
 * result in decoded_, so the pointer it returns must not outlive the object.
 */
#include "COMMON/EncodedText.h"

#include <cstring>

std::string DecodeText(std::string_view encoded) {
  std::string bytes;
  bytes.reserve(encoded.size() * 3 / 4);
  for (std::size_t group = 0; group + kCharsPerWord <= encoded.size(); group += kCharsPerWord) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < kCharsPerWord; ++i) {
      const auto digit = static_cast<std::uint32_t>(static_cast<std::uint8_t>(encoded[group + i])) -
                         static_cast<std::uint32_t>(kFirstDigitChar);
      word = word * kDigitBase + digit;
    }
    for (std::size_t byte = 0; byte < kBytesPerWord; ++byte) {
      bytes.push_back(static_cast<char>((word >> (8 * byte)) & 0xFFu));
    }
  }
  return bytes;
}

std::string EncodeText(std::string_view bytes) {
  std::string encoded;
  // Rounds up to whole words: 5 bytes take 2 words and 10 characters, and empty input gives an
  // empty result.
  const std::size_t words = (bytes.size() + kBytesPerWord - 1) / kBytesPerWord;
  encoded.reserve(words * kCharsPerWord);
  for (std::size_t word = 0; word < words; ++word) {
    std::uint32_t value = 0;
    for (std::size_t byte = 0; byte < kBytesPerWord; ++byte) {
      const std::size_t at = word * kBytesPerWord + byte;
      if (at < bytes.size()) value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at])) << (8 * byte);
    }
    const auto digits = EncodeWord(value);
    encoded.append(digits.data(), digits.size());
  }
  return encoded;
}

const char* EncodedText::Text() {
  if (decoded_.empty()) {
    const std::string bytes = DecodeText(encoded_);
    // Cuts at the first zero byte, dropping terminator and padding: a 5-letter literal decodes to
    // 8 bytes, of which 5 are kept.
    decoded_.assign(bytes.c_str(), std::strlen(bytes.c_str()));
  }
  return decoded_.c_str();
}
