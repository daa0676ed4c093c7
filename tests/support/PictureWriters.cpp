#include "support/PictureWriters.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <stdexcept>

#include <jpeglib.h>

namespace {

using Colour = std::array<std::uint8_t, 4>;  // B, G, R, A

void Put16LE(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32LE(Bytes& out, std::uint32_t v) {
  Put16LE(out, v & 0xFFFF);
  Put16LE(out, v >> 16);
}
void Put16BE(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}
void Put32BE(Bytes& out, std::uint32_t v) {
  Put16BE(out, v >> 16);
  Put16BE(out, v & 0xFFFF);
}

Colour PixelAt(const DecodedPicture& p, std::uint32_t x, std::uint32_t y) {
  const std::uint8_t* at = p.bgra.data() + (std::size_t{y} * p.width + x) * 4;
  return {at[0], at[1], at[2], at[3]};
}

// A 15-bit colour: 5 bits of red, green and blue from the top.
std::uint32_t Pack555(const Colour& c) {
  return (std::uint32_t{c[2]} >> 3) << 10 | (std::uint32_t{c[1]} >> 3) << 5 | (std::uint32_t{c[0]} >> 3);
}

// The picture's colours in order of appearance, and each pixel's index.
struct Indexed {
  std::vector<Colour> palette;
  std::vector<std::uint8_t> indices;  // top row first
};

Indexed IndexColours(const DecodedPicture& p, std::size_t maxColours) {
  Indexed result;
  std::map<Colour, std::uint8_t> seen;
  for (std::uint32_t y = 0; y < p.height; ++y) {
    for (std::uint32_t x = 0; x < p.width; ++x) {
      Colour c = PixelAt(p, x, y);
      c[3] = 0xFF;
      auto it = seen.find(c);
      if (it == seen.end()) {
        if (result.palette.size() == maxColours) throw std::invalid_argument("too many colours for the form");
        it = seen.emplace(c, static_cast<std::uint8_t>(result.palette.size())).first;
        result.palette.push_back(c);
      }
      result.indices.push_back(it->second);
    }
  }
  return result;
}

// ---- BMP ----

Bytes BmpRleRows(const Indexed& indexed, std::uint32_t width, std::uint32_t height, bool nibbles) {
  Bytes out;
  for (std::uint32_t row = height; row-- > 0;) {
    const std::uint8_t* line = indexed.indices.data() + std::size_t{row} * width;
    for (std::uint32_t x = 0; x < width;) {
      std::uint32_t run = 1;
      while (x + run < width && run < 255 && line[x + run] == line[x]) ++run;
      std::uint32_t distinct = 0;
      while (!nibbles && x + distinct + 1 < width && distinct < 255 && line[x + distinct] != line[x + distinct + 1]) {
        ++distinct;
      }
      if (!nibbles && run == 1 && distinct >= 3) {
        // Indices one by one, padded to an even count of bytes.
        out.push_back(0);
        out.push_back(static_cast<std::uint8_t>(distinct));
        out.insert(out.end(), line + x, line + x + distinct);
        if (distinct % 2) out.push_back(0);
        x += distinct;
        continue;
      }
      out.push_back(static_cast<std::uint8_t>(run));
      out.push_back(nibbles ? static_cast<std::uint8_t>(line[x] << 4 | line[x]) : line[x]);
      x += run;
    }
    out.push_back(0);
    out.push_back(0);
  }
  out.push_back(0);
  out.push_back(1);
  return out;
}

Bytes BmpRows(const DecodedPicture& p, const Indexed& indexed, std::uint32_t bits, bool topDown) {
  Bytes out;
  const std::size_t stride = (std::size_t{p.width} * bits + 31) / 32 * 4;
  for (std::uint32_t i = 0; i < p.height; ++i) {
    const std::uint32_t y = topDown ? i : p.height - 1 - i;
    Bytes row(stride, 0);
    for (std::uint32_t x = 0; x < p.width; ++x) {
      const Colour c = PixelAt(p, x, y);
      switch (bits) {
        case 1:
        case 4:
        case 8: {
          const std::uint8_t index = indexed.indices[std::size_t{y} * p.width + x];
          const std::uint32_t bit = x * bits;
          row[bit / 8] |= static_cast<std::uint8_t>(index << (8 - bits - bit % 8));
          break;
        }
        case 16: {
          const std::uint32_t v = Pack555(c);
          row[2 * x] = static_cast<std::uint8_t>(v);
          row[2 * x + 1] = static_cast<std::uint8_t>(v >> 8);
          break;
        }
        case 24: std::copy(c.begin(), c.begin() + 3, row.data() + 3 * x); break;
        default: std::copy(c.begin(), c.end(), row.data() + 4 * x); break;
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace

Bytes WriteBmp(const DecodedPicture& p, BmpForm form) {
  static constexpr std::uint32_t kBits[] = {1, 4, 8, 16, 24, 32, 32, 4, 8, 24, 24};
  const std::uint32_t bits = kBits[static_cast<int>(form)];
  const bool core = form == BmpForm::Core24;
  const bool fields = form == BmpForm::BitFields32;
  const bool rle = form == BmpForm::Rle4 || form == BmpForm::Rle8;
  const Indexed indexed = bits <= 8 ? IndexColours(p, std::size_t{1} << bits) : Indexed{};
  const Bytes pixels = rle ? BmpRleRows(indexed, p.width, p.height, form == BmpForm::Rle4)
                           : BmpRows(p, indexed, bits, form == BmpForm::TopDown24);
  const std::uint32_t headerBytes = core ? 12 : 40;
  const std::uint32_t paletteEntries = bits <= 8 ? static_cast<std::uint32_t>(indexed.palette.size()) : 0;
  const std::uint32_t dataOffset = 14 + headerBytes + (fields ? 16 : 0) + paletteEntries * 4;
  Bytes out{'B', 'M'};
  Put32LE(out, dataOffset + static_cast<std::uint32_t>(pixels.size()));
  Put32LE(out, 0);
  Put32LE(out, dataOffset);
  Put32LE(out, headerBytes);
  if (core) {
    Put16LE(out, p.width);
    Put16LE(out, p.height);
    Put16LE(out, 1);
    Put16LE(out, bits);
  } else {
    Put32LE(out, p.width);
    Put32LE(out,
            form == BmpForm::TopDown24 ? static_cast<std::uint32_t>(-static_cast<std::int32_t>(p.height)) : p.height);
    Put16LE(out, 1);
    Put16LE(out, bits);
    Put32LE(out, fields ? 6 : form == BmpForm::Rle8 ? 1 : form == BmpForm::Rle4 ? 2 : 0);
    Put32LE(out, static_cast<std::uint32_t>(pixels.size()));
    Put32LE(out, 2835);
    Put32LE(out, 2835);
    Put32LE(out, paletteEntries);
    Put32LE(out, 0);
  }
  if (fields) {
    // Stored B, G, R, A bytes read as a little-endian word.
    Put32LE(out, 0x00FF0000);
    Put32LE(out, 0x0000FF00);
    Put32LE(out, 0x000000FF);
    Put32LE(out, 0xFF000000);
  }
  for (const Colour& c : indexed.palette) {
    out.insert(out.end(), c.begin(), c.begin() + 3);
    out.push_back(0);
  }
  out.insert(out.end(), pixels.begin(), pixels.end());
  return out;
}

// ---- TGA ----

Bytes WriteTga(const DecodedPicture& p, TgaForm form) {
  const bool mapped = form == TgaForm::Mapped || form == TgaForm::MappedRle;
  const bool grey = form == TgaForm::Grey || form == TgaForm::GreyRle;
  const bool rle = form == TgaForm::MappedRle || form == TgaForm::True24Rle || form == TgaForm::GreyRle;
  const bool topRightToLeft = form == TgaForm::True24TopRightToLeft;
  const std::uint32_t bits = mapped || grey ? 8 : form == TgaForm::True16 ? 16 : form == TgaForm::True32 ? 32 : 24;
  const Indexed indexed = mapped ? IndexColours(p, 256) : Indexed{};
  Bytes out;
  out.push_back(3);  // identification field length
  out.push_back(mapped ? 1 : 0);
  out.push_back(static_cast<std::uint8_t>((mapped ? 1 : grey ? 3 : 2) + (rle ? 8 : 0)));
  Put16LE(out, 0);
  Put16LE(out, mapped ? static_cast<std::uint32_t>(indexed.palette.size()) : 0);
  out.push_back(mapped ? 24 : 0);
  Put32LE(out, 0);
  Put16LE(out, p.width);
  Put16LE(out, p.height);
  out.push_back(static_cast<std::uint8_t>(bits));
  out.push_back(static_cast<std::uint8_t>((bits == 32 ? 8 : 0) | (topRightToLeft ? 0x30 : 0)));
  out.insert(out.end(), {'i', 'd', '!'});
  for (const Colour& c : indexed.palette) out.insert(out.end(), c.begin(), c.begin() + 3);
  std::vector<Bytes> stored;  // every pixel's stored bytes, in stored order
  for (std::uint32_t i = 0; i < p.height; ++i) {
    const std::uint32_t y = topRightToLeft ? i : p.height - 1 - i;
    for (std::uint32_t j = 0; j < p.width; ++j) {
      const std::uint32_t x = topRightToLeft ? p.width - 1 - j : j;
      const Colour c = PixelAt(p, x, y);
      if (mapped) {
        stored.push_back({indexed.indices[std::size_t{y} * p.width + x]});
      } else if (grey) {
        stored.push_back({c[0]});
      } else if (bits == 16) {
        const std::uint32_t v = Pack555(c);
        stored.push_back({static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)});
      } else {
        stored.push_back(Bytes(c.begin(), c.begin() + bits / 8));
      }
    }
  }
  if (!rle) {
    for (const Bytes& b : stored) out.insert(out.end(), b.begin(), b.end());
    return out;
  }
  for (std::size_t n = 0; n < stored.size();) {
    std::size_t run = 1;
    while (n + run < stored.size() && run < 128 && stored[n + run] == stored[n]) ++run;
    if (run > 1) {
      out.push_back(static_cast<std::uint8_t>(0x80 | (run - 1)));
      out.insert(out.end(), stored[n].begin(), stored[n].end());
    } else {
      std::size_t raw = 1;
      while (n + raw < stored.size() && raw < 128 &&
             (n + raw + 1 >= stored.size() || stored[n + raw] != stored[n + raw + 1])) {
        ++raw;
      }
      out.push_back(static_cast<std::uint8_t>(raw - 1));
      for (std::size_t i = 0; i < raw; ++i) out.insert(out.end(), stored[n + i].begin(), stored[n + i].end());
      run = raw;
    }
    n += run;
  }
  return out;
}

// ---- PCX ----

Bytes WritePcx(const DecodedPicture& p, PcxForm form) {
  const bool paletted = form == PcxForm::Paletted8;
  const std::uint32_t planes = paletted ? 1 : 3;
  const std::uint32_t bytesPerLine = (p.width + 1) / 2 * 2;
  const Indexed indexed = paletted ? IndexColours(p, 256) : Indexed{};
  Bytes out{0x0A, 5, 1, 8};
  Put16LE(out, 0);
  Put16LE(out, 0);
  Put16LE(out, p.width - 1);
  Put16LE(out, p.height - 1);
  Put16LE(out, 72);
  Put16LE(out, 72);
  out.resize(65, 0);
  out.push_back(static_cast<std::uint8_t>(planes));
  Put16LE(out, bytesPerLine);
  Put16LE(out, 1);
  out.resize(128, 0);
  for (std::uint32_t y = 0; y < p.height; ++y) {
    Bytes line;
    for (std::uint32_t plane = 0; plane < planes; ++plane) {
      for (std::uint32_t x = 0; x < bytesPerLine; ++x) {
        const std::uint32_t cx = std::min(x, p.width - 1);
        line.push_back(paletted ? indexed.indices[std::size_t{y} * p.width + cx] : PixelAt(p, cx, y)[2 - plane]);
      }
    }
    for (std::size_t x = 0; x < line.size();) {
      std::size_t run = 1;
      while (x + run < line.size() && run < 63 && line[x + run] == line[x]) ++run;
      if (run > 1 || line[x] >= 0xC0) out.push_back(static_cast<std::uint8_t>(0xC0 | run));
      out.push_back(line[x]);
      x += run;
    }
  }
  if (paletted) {
    out.push_back(12);
    for (std::size_t i = 0; i < 256; ++i) {
      const Colour c = i < indexed.palette.size() ? indexed.palette[i] : Colour{};
      out.insert(out.end(), {c[2], c[1], c[0]});
    }
  }
  return out;
}

// ---- PSD ----

namespace {

Bytes PackBits(const std::uint8_t* row, std::size_t width) {
  Bytes out;
  for (std::size_t x = 0; x < width;) {
    std::size_t run = 1;
    while (x + run < width && run < 128 && row[x + run] == row[x]) ++run;
    if (run > 1) {
      out.push_back(static_cast<std::uint8_t>(257 - run));
      out.push_back(row[x]);
    } else {
      std::size_t literal = 1;
      while (x + literal < width && literal < 128 &&
             (x + literal + 1 >= width || row[x + literal] != row[x + literal + 1])) {
        ++literal;
      }
      out.push_back(static_cast<std::uint8_t>(literal - 1));
      out.insert(out.end(), row + x, row + x + literal);
      run = literal;
    }
    x += run;
  }
  return out;
}

}  // namespace

Bytes WritePsd(const DecodedPicture& p, PsdForm form) {
  const bool rle = form == PsdForm::GreyRle || form == PsdForm::RgbRle || form == PsdForm::RgbaRle;
  const bool grey = form == PsdForm::Grey || form == PsdForm::GreyRle;
  const bool indexedForm = form == PsdForm::Indexed;
  const bool alpha = form == PsdForm::Rgba || form == PsdForm::RgbaRle;
  const std::uint32_t channels = grey || indexedForm ? 1 : alpha ? 4 : 3;
  const Indexed indexed = indexedForm ? IndexColours(p, 256) : Indexed{};
  Bytes out{'8', 'B', 'P', 'S'};
  Put16BE(out, 1);
  out.resize(out.size() + 6, 0);
  Put16BE(out, channels);
  Put32BE(out, p.height);
  Put32BE(out, p.width);
  Put16BE(out, 8);
  Put16BE(out, grey ? 1 : indexedForm ? 2 : 3);
  if (indexedForm) {
    Put32BE(out, 768);
    for (std::size_t c = 3; c-- > 0;) {
      for (std::size_t i = 0; i < 256; ++i) out.push_back(i < indexed.palette.size() ? indexed.palette[i][c] : 0);
    }
  } else {
    Put32BE(out, 0);
  }
  Put32BE(out, 4);  // image resources: one dummy word
  Put32BE(out, 0xDEADBEEF);
  Put32BE(out, 0);  // no layers
  // Channel planes: R, G, B, A (or grey, or indices).
  std::vector<Bytes> planes(channels);
  for (std::uint32_t y = 0; y < p.height; ++y) {
    for (std::uint32_t x = 0; x < p.width; ++x) {
      const Colour c = PixelAt(p, x, y);
      if (indexedForm) {
        planes[0].push_back(indexed.indices[std::size_t{y} * p.width + x]);
      } else if (grey) {
        planes[0].push_back(c[0]);
      } else {
        for (std::uint32_t ch = 0; ch < channels; ++ch) planes[ch].push_back(ch < 3 ? c[2 - ch] : c[3]);
      }
    }
  }
  Put16BE(out, rle ? 1 : 0);
  if (!rle) {
    for (const Bytes& plane : planes) out.insert(out.end(), plane.begin(), plane.end());
    return out;
  }
  std::vector<Bytes> packed;
  for (const Bytes& plane : planes) {
    for (std::uint32_t y = 0; y < p.height; ++y)
      packed.push_back(PackBits(plane.data() + std::size_t{y} * p.width, p.width));
  }
  for (const Bytes& row : packed) Put16BE(out, static_cast<std::uint32_t>(row.size()));
  for (const Bytes& row : packed) out.insert(out.end(), row.begin(), row.end());
  return out;
}

// ---- PNG and JPEG through their libraries ----

Bytes WritePng(const DecodedPicture& p) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = p.width;
  image.height = p.height;
  image.format = PNG_FORMAT_BGRA;
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, p.bgra.data(), 0, nullptr)) {
    throw std::runtime_error("png size");
  }
  Bytes out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, p.bgra.data(), 0, nullptr)) {
    throw std::runtime_error("png write");
  }
  out.resize(size);
  return out;
}

Bytes WriteJpeg(const DecodedPicture& p) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = p.width;
  info.image_height = p.height;
  info.input_components = 4;
  info.in_color_space = JCS_EXT_BGRA;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<std::uint8_t*>(p.bgra.data()) + std::size_t{info.next_scanline} * p.width * 4;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  Bytes out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

const std::vector<PictureFormat>& TrueColourFormats() {
  static const std::vector<PictureFormat> formats = {
      {"bmp", "bmp", [](const DecodedPicture& p) { return WriteBmp(p, BmpForm::Bits24); }, true},
      {"tga", "tga", [](const DecodedPicture& p) { return WriteTga(p, TgaForm::True24Rle); }, true},
      {"pcx", "pcx", [](const DecodedPicture& p) { return WritePcx(p, PcxForm::Planes24); }, true},
      {"psd", "psd", [](const DecodedPicture& p) { return WritePsd(p, PsdForm::RgbRle); }, true},
      {"png", "png", WritePng, true},
      {"jpeg", "jpg", WriteJpeg, false},
  };
  return formats;
}

DecodedPicture PatternPicture(std::uint32_t width, std::uint32_t height, std::uint32_t colours, bool grey) {
  // Values that 5-bit channels store exactly.
  static constexpr Colour kColours[] = {
      {0x00, 0x00, 0x00, 0xFF}, {0xFF, 0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0xFF, 0xFF}, {0x00, 0xFF, 0x00, 0xFF},
      {0xFF, 0x00, 0x00, 0xFF}, {0x84, 0x42, 0x21, 0xFF}, {0x21, 0xC6, 0x84, 0xFF}, {0xC6, 0x21, 0x42, 0xFF},
      {0x42, 0x84, 0xC6, 0xFF}, {0xFF, 0x84, 0x00, 0xFF}, {0x00, 0x42, 0xFF, 0xFF}, {0xC6, 0xC6, 0x21, 0xFF},
      {0x21, 0x21, 0x84, 0xFF}, {0x84, 0xFF, 0xC6, 0xFF}, {0x42, 0x00, 0x84, 0xFF}, {0xFF, 0xC6, 0x42, 0xFF}};
  static constexpr std::uint8_t kGreys[] = {0x00, 0xFF, 0x84, 0x42, 0x21, 0xC6, 0x63, 0xA5};
  DecodedPicture p;
  AllocatePicture(p, width, height);
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::uint32_t index = (x + 2 * y) % colours;
      std::uint8_t* out = p.Pixel(x, y);
      if (grey) {
        const std::uint8_t g = kGreys[index % std::size(kGreys)];
        out[0] = out[1] = out[2] = g;
      } else {
        const Colour& c = kColours[index % std::size(kColours)];
        std::copy(c.begin(), c.end(), out);
      }
    }
  }
  return p;
}
