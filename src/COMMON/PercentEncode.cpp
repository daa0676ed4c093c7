/*
 * Builds query links one parameter at a time. AppendQueryParam sizes a temporary buffer for the
 * worst case, has PercentEncode fill it, and appends the result; the name itself goes in
 * unencoded.
 */
#include "COMMON/PercentEncode.h"

#include <cstring>
#include <new>

namespace {

// Room a "%XX" triplet and the terminator after it need beyond the position.
constexpr std::size_t kEncodedStepRoom = 4;

bool StaysUnchanged(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9');
}

char HexDigit(unsigned value) { return "0123456789ABCDEF"[value & 0xF]; }

}  // namespace

void PercentEncode(const char* source, char* target, std::size_t capacity) {
  if (source == nullptr || target == nullptr || capacity == 0) return;
  std::size_t position = 0;
  for (const char* p = source; *p != '\0'; ++p) {
    // With 3 bytes that all need encoding, capacity is 11 and the last check sees 6 + 4 = 10, so
    // the final triplet still fits.
    if (position + kEncodedStepRoom >= capacity) return;
    const auto byte = static_cast<unsigned char>(*p);
    if (StaysUnchanged(byte)) {
      target[position++] = static_cast<char>(byte);
    } else {
      target[position++] = '%';
      target[position++] = HexDigit(byte >> 4);
      // HexDigit masks to the low four bits, so byte 0xE9 gives E, then 9.
      target[position++] = HexDigit(byte);
    }
    target[position] = '\0';
  }
}

void AppendQueryParam(std::string& link, const char* name, const char* value) {
  link += link.find('?') == std::string::npos ? '?' : '&';
  link += name;
  link += '=';
  if (value == nullptr || *value == '\0') return;
  const std::size_t capacity = 3 * std::strlen(value) + 2;
  char* encoded = new (std::nothrow) char[capacity]();
  // Without memory the link keeps its "name=" and stays well formed.
  if (encoded == nullptr) return;
  PercentEncode(value, encoded, capacity);
  link += encoded;
  delete[] encoded;
}
