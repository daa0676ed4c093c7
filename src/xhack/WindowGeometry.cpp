#include "xhack/WindowGeometry.h"

#include <charconv>
#include <limits>

namespace {

constexpr long kLargest = std::numeric_limits<short>::max();  // X sizes and places are 16 bits

// Reads decimal digits at the front of text into value; false without any.
bool ReadNumber(std::string_view& text, long& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop == text.data() || value > kLargest) return false;
  text.remove_prefix(static_cast<std::size_t>(stop - text.data()));
  return true;
}

bool ReadOffset(std::string_view& text, int& offset, bool& fromEnd) {
  if (text.empty() || (text[0] != '+' && text[0] != '-')) return false;
  fromEnd = text[0] == '-';
  text.remove_prefix(1);
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  long value = 0;
  if (!ReadNumber(text, value)) return false;
  offset = static_cast<int>(value);
  return true;
}

}  // namespace

std::optional<WindowGeometry> ParseWindowGeometry(std::string_view text) {
  if (text.starts_with('=')) text.remove_prefix(1);
  WindowGeometry geometry;
  if (!text.empty() && text[0] >= '0' && text[0] <= '9') {
    long width = 0, height = 0;
    if (!ReadNumber(text, width) || !(text.starts_with('x') || text.starts_with('X'))) return std::nullopt;
    text.remove_prefix(1);
    if (text.empty() || text[0] < '0' || text[0] > '9' || !ReadNumber(text, height)) return std::nullopt;
    if (width == 0 || height == 0) return std::nullopt;
    geometry.width = static_cast<unsigned>(width);
    geometry.height = static_cast<unsigned>(height);
  }
  if (!text.empty()) {
    int x = 0, y = 0;
    if (!ReadOffset(text, x, geometry.xFromRight) || !ReadOffset(text, y, geometry.yFromBottom) || !text.empty()) {
      return std::nullopt;
    }
    geometry.x = x;
    geometry.y = y;
  }
  if (!geometry.width && !geometry.x) return std::nullopt;
  return geometry;
}

WindowPlace PlaceWindow(const WindowGeometry& geometry, unsigned defaultWidth, unsigned defaultHeight, int screenWidth,
                        int screenHeight) {
  WindowPlace place{0, 0, geometry.width.value_or(defaultWidth), geometry.height.value_or(defaultHeight)};
  if (geometry.x) {
    place.x = geometry.xFromRight ? screenWidth - static_cast<int>(place.width) - *geometry.x : *geometry.x;
    place.y = geometry.yFromBottom ? screenHeight - static_cast<int>(place.height) - *geometry.y : *geometry.y;
  }
  return place;
}
