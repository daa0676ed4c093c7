#pragma once
// A bounds-checked walk through the bytes of a picture file. Every read says
// whether the bytes were there; once a read fails the reader stays failed, so
// a decoder may read a whole header and check once at the end.

#include <cstddef>
#include <cstdint>

class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool Ok() const { return ok_; }
  std::size_t Remaining() const { return ok_ ? size_ - offset_ : 0; }
  // The bytes at the current place (at least Remaining() of them).
  const std::uint8_t* Here() const { return data_ + offset_; }

  std::uint8_t U8() {
    if (!Need(1)) return 0;
    return data_[offset_++];
  }
  std::uint16_t U16LE() { return static_cast<std::uint16_t>(Little(2)); }
  std::uint32_t U32LE() { return Little(4); }
  std::int32_t I32LE() { return static_cast<std::int32_t>(Little(4)); }
  std::uint16_t U16BE() { return static_cast<std::uint16_t>(Big(2)); }
  std::uint32_t U32BE() { return Big(4); }

  // Steps over count bytes; false (and failed) when fewer remain.
  bool Skip(std::size_t count) {
    if (!Need(count)) return false;
    offset_ += count;
    return true;
  }
  // Moves to an absolute offset inside the data.
  bool Seek(std::size_t offset) {
    if (!ok_ || offset > size_) return ok_ = false;
    offset_ = offset;
    return true;
  }

 private:
  bool Need(std::size_t count) {
    if (!ok_ || count > size_ - offset_) return ok_ = false;
    return true;
  }
  std::uint32_t Little(std::size_t count) {
    if (!Need(count)) return 0;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value |= std::uint32_t{data_[offset_ + i]} << (8 * i);
    offset_ += count;
    return value;
  }
  std::uint32_t Big(std::size_t count) {
    if (!Need(count)) return 0;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = (value << 8) | data_[offset_ + i];
    offset_ += count;
    return value;
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t offset_ = 0;
  bool ok_ = true;
};
