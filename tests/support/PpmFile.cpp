#include "support/PpmFile.h"

#include <zlib.h>

#include <cctype>
#include <cstddef>

namespace {

constexpr int kLargestSample = 255;  // 8-bit samples: one byte each
// Larger sides are taken for a damaged header; a picture this size still
// fits one read.
constexpr int kLargestSide = 16384;

bool IsWhiteSpace(int c) { return c >= 0 && std::isspace(c) != 0; }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// The next number of the header, after white space and comments, with the
// one white-space byte that ends it; -1 when there is none or it is too large.
int ReadHeaderNumber(gzFile file) {
  int c = gzgetc(file);
  for (;; c = gzgetc(file)) {
    if (c == '#') {
      while (c != '\n' && c != -1) c = gzgetc(file);
    } else if (!IsWhiteSpace(c)) {
      break;
    }
  }
  if (!IsDigit(c)) return -1;
  int value = 0;
  for (; IsDigit(c); c = gzgetc(file)) {
    value = value * 10 + (c - '0');
    if (value > kLargestSide) return -1;
  }
  return IsWhiteSpace(c) ? value : -1;
}

}  // namespace

bool WritePpm(const std::string& path, const RgbPicture& picture) {
  const std::size_t bytes = picture.rgb.size();
  if (picture.Empty() || bytes != RgbBytes(picture.width, picture.height)) return false;
  // "T" writes the bytes as they are, so both kinds go through one writer.
  gzFile file = gzopen(path.c_str(), path.ends_with(".gz") ? "wb9" : "wbT");
  if (file == nullptr) return false;
  const std::string header = "P6\n" + std::to_string(picture.width) + " " + std::to_string(picture.height) + "\n" +
                             std::to_string(kLargestSample) + "\n";
  const bool written =
      gzwrite(file, header.data(), static_cast<unsigned>(header.size())) == static_cast<int>(header.size()) &&
      gzwrite(file, picture.rgb.data(), static_cast<unsigned>(bytes)) == static_cast<int>(bytes);
  return gzclose(file) == Z_OK && written;
}

RgbPicture ReadPpm(const std::string& path) {
  // gzread passes a file that is not compressed through as it is.
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) return {};
  RgbPicture picture;
  const bool isP6 = gzgetc(file) == 'P' && gzgetc(file) == '6';
  picture.width = isP6 ? ReadHeaderNumber(file) : -1;
  picture.height = picture.width > 0 ? ReadHeaderNumber(file) : -1;
  const bool header = picture.height > 0 && ReadHeaderNumber(file) == kLargestSample;
  if (header) {
    picture.rgb.resize(RgbBytes(picture.width, picture.height));
    const auto bytes = static_cast<unsigned>(picture.rgb.size());
    if (gzread(file, picture.rgb.data(), bytes) != static_cast<int>(bytes)) picture.rgb.clear();
  }
  gzclose(file);
  return picture.Empty() ? RgbPicture{} : picture;
}
