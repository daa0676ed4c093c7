#pragma once
// One colour channel packed into a 16- or 32-bit pixel value by a bit mask, as
// Windows bitmaps with bit fields and 15/16-bit TGA pixels store them.

#include <bit>
#include <cstdint>

class ChannelMask {
 public:
  constexpr ChannelMask() = default;
  explicit constexpr ChannelMask(std::uint32_t mask)
      : mask_(mask), shift_(mask ? std::countr_zero(mask) : 0), bits_(std::popcount(mask)) {}

  bool Present() const { return mask_ != 0; }
  // A mask whose bits are not one run cannot be scaled to 8 bits.
  bool Contiguous() const { return mask_ == 0 || std::popcount(std::uint64_t{mask_ >> shift_} + 1) == 1; }

  // The channel's value scaled to 0..255 (the top bits repeated into the
  // low ones, so full intensity stays full); absent is 0.
  std::uint8_t Extract(std::uint32_t pixel) const {
    if (!mask_) return 0;
    const std::uint32_t value = (pixel & mask_) >> shift_;
    if (bits_ >= 8) return static_cast<std::uint8_t>(value >> (bits_ - 8));
    std::uint32_t scaled = 0;
    for (int filled = 0; filled < 8; filled += bits_) scaled = (scaled << bits_) | value;
    const int total = ((8 + bits_ - 1) / bits_) * bits_;
    return static_cast<std::uint8_t>(scaled >> (total - 8));
  }

 private:
  std::uint32_t mask_ = 0;
  int shift_ = 0;
  int bits_ = 0;
};
