/*
 * Encodes a decoded picture in memory as BMP, TGA, PCX, PSD, PNG or JPEG. The first four formats
 * are put together byte by byte, PNG goes through libpng and JPEG through libjpeg. Paletted forms
 * first pass through IndexColours, which throws when the picture has more colours than the form
 * can hold, so the caller must choose a picture that suits the form. PatternPicture makes such
 * pictures with a limited number of colours, and TrueColourFormats offers one writer for each
 * format under a common signature.
 */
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

// Low byte first: 0x1234 becomes 34 12. Bits above the sixteenth are dropped, so larger values do
// not fail but wrap.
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

// Rows lie top first without padding, four bytes to a pixel. The coordinates are not checked
// against the size.
Colour PixelAt(const DecodedPicture& p, std::uint32_t x, std::uint32_t y) {
  const std::uint8_t* at = p.bgra.data() + (std::size_t{y} * p.width + x) * 4;
  return {at[0], at[1], at[2], at[3]};
}

// A 15-bit colour: 5 bits of red, green and blue from the top.
std::uint32_t Pack555(const Colour& c) {
  // The top bit stays clear. B 0x84, G 0x42, R 0x21 shrink to 16, 8 and 4 and pack to 0x1110.
  return (std::uint32_t{c[2]} >> 3) << 10 | (std::uint32_t{c[1]} >> 3) << 5 | (std::uint32_t{c[0]} >> 3);
}

// The picture's colours in order of appearance, and each pixel's index.
struct Indexed {
  std::vector<Colour> palette;
  std::vector<std::uint8_t> indices;  // top row first
};

// Palettes of every form but PNG's hold opaque colours only.
Indexed IndexColours(const DecodedPicture& p, std::size_t maxColours, bool keepAlpha = false) {
  Indexed result;
  std::map<Colour, std::uint8_t> seen;
  for (std::uint32_t y = 0; y < p.height; ++y) {
    for (std::uint32_t x = 0; x < p.width; ++x) {
      Colour c = PixelAt(p, x, y);
      // Done before the lookup, so colours that differ only in alpha share one palette entry.
      if (!keepAlpha) c[3] = 0xFF;
      auto it = seen.find(c);
      if (it == seen.end()) {
        // Tested only when a new colour turns up, so a picture with exactly maxColours passes.
        // With the limit at 256 or less, each index also fits its byte.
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
  // Rows go out bottom first, each closed by the pair 0 0, and the pair 0 1 ends the bitmap. With
  // nibbles set, only runs are written, never literal stretches.
  Bytes out;
  for (std::uint32_t row = height; row-- > 0;) {
    const std::uint8_t* line = indexed.indices.data() + std::size_t{row} * width;
    for (std::uint32_t x = 0; x < width;) {
      std::uint32_t run = 1;
      while (x + run < width && run < 255 && line[x + run] == line[x]) ++run;
      std::uint32_t distinct = 0;
      // Counts pixels that differ from their right neighbour, so the stretch stops before a run
      // begins. For 1 2 3 4 4 it counts three, giving 00 03 01 02 03 00 and then the run 02 04.
      while (!nibbles && x + distinct + 1 < width && distinct < 255 && line[x + distinct] != line[x + distinct + 1]) {
        ++distinct;
      }
      // A literal stretch needs at least three pixels, because 0, 1 and 2 after a zero byte are
      // escape codes. Shorter stretches go out as runs of one.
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
      // A 4-bit run alternates between the two halves of its byte, so both halves carry the same
      // index: 5 becomes 0x55.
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
  // Rows are padded to a multiple of four bytes: three pixels of 24 bits take 9 bytes and fill 12.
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
          // The leftmost pixel takes the highest bits. At 4 bits, x = 1 starts at bit 4 of byte 0
          // and is shifted by 0, into the low half; at 8 bits the shift is always 0.
          row[bit / 8] |= static_cast<std::uint8_t>(index << (8 - bits - bit % 8));
          break;
        }
        case 16: {
          const std::uint32_t v = Pack555(c);
          row[2 * x] = static_cast<std::uint8_t>(v);
          row[2 * x + 1] = static_cast<std::uint8_t>(v >> 8);
          break;
        }
        // Colour already has the file's B, G, R order, so the bytes are copied without swapping.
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
  // Bits per pixel, looked up by the numeric value of the form, so the entries must keep the order
  // of BmpForm.
  static constexpr std::uint32_t kBits[] = {1, 4, 8, 16, 24, 32, 32, 4, 8, 24, 24};
  const std::uint32_t bits = kBits[static_cast<int>(form)];
  const bool core = form == BmpForm::Core24;
  const bool fields = form == BmpForm::BitFields32;
  const bool rle = form == BmpForm::Rle4 || form == BmpForm::Rle8;
  const Indexed indexed = bits <= 8 ? IndexColours(p, std::size_t{1} << bits) : Indexed{};
  // Encoded before the headers are written, because those need the byte count, which for the
  // run-length forms is known only afterwards.
  const Bytes pixels = rle ? BmpRleRows(indexed, p.width, p.height, form == BmpForm::Rle4)
                           : BmpRows(p, indexed, bits, form == BmpForm::TopDown24);
  const std::uint32_t headerBytes = core ? 12 : 40;
  const std::uint32_t paletteEntries = bits <= 8 ? static_cast<std::uint32_t>(indexed.palette.size()) : 0;
  // Everything that precedes the pixels must be counted here, or readers start at the wrong byte.
  // An 8-bit picture of 10 colours gives 14 + 40 + 40 = 94; a 32-bit one with masks gives 14 + 40
  // + 16 = 70.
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
    // A negative height marks rows stored top first; a height of 2 is then written as 0xFFFFFFFE.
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
  // Four bytes per entry, as counted in dataOffset; the last is zero instead of the alpha. Forms
  // above 8 bits have an empty palette and write nothing here.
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
  // The run-length variant of a type is the type plus 8: mapped 1 becomes 9, true colour 2 becomes
  // 10 and grey 3 becomes 11.
  out.push_back(static_cast<std::uint8_t>((mapped ? 1 : grey ? 3 : 2) + (rle ? 8 : 0)));
  Put16LE(out, 0);
  Put16LE(out, mapped ? static_cast<std::uint32_t>(indexed.palette.size()) : 0);
  out.push_back(mapped ? 24 : 0);
  Put32LE(out, 0);
  Put16LE(out, p.width);
  Put16LE(out, p.height);
  out.push_back(static_cast<std::uint8_t>(bits));
  // The low bits give the alpha depth. 0x30 sets both direction bits, right to left and top to
  // bottom; without them the first stored pixel is the bottom left one, and the loops below follow
  // the same choice.
  out.push_back(static_cast<std::uint8_t>((bits == 32 ? 8 : 0) | (topRightToLeft ? 0x30 : 0)));
  // Exactly the three bytes announced in the first header byte; a reader has to skip them to find
  // the palette or pixels.
  out.insert(out.end(), {'i', 'd', '!'});
  for (const Colour& c : indexed.palette) out.insert(out.end(), c.begin(), c.begin() + 3);
  // Keeping each pixel as its own byte string lets the run search below compare whole pixels,
  // whatever their size.
  std::vector<Bytes> stored;  // every pixel's stored bytes, in stored order
  for (std::uint32_t i = 0; i < p.height; ++i) {
    const std::uint32_t y = topRightToLeft ? i : p.height - 1 - i;
    for (std::uint32_t j = 0; j < p.width; ++j) {
      const std::uint32_t x = topRightToLeft ? p.width - 1 - j : j;
      const Colour c = PixelAt(p, x, y);
      if (mapped) {
        stored.push_back({indexed.indices[std::size_t{y} * p.width + x]});
      } else if (grey) {
        // Blue alone stands for the grey level, so the picture must have equal channels; this is
        // not checked.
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
  // The packets are cut from the whole list, so one may continue from the end of a row into the
  // next.
  for (std::size_t n = 0; n < stored.size();) {
    std::size_t run = 1;
    while (n + run < stored.size() && run < 128 && stored[n + run] == stored[n]) ++run;
    if (run > 1) {
      // The high bit marks a run and the rest holds its length less one: five equal pixels give
      // 0x84 and one pixel.
      out.push_back(static_cast<std::uint8_t>(0x80 | (run - 1)));
      out.insert(out.end(), stored[n].begin(), stored[n].end());
    } else {
      std::size_t raw = 1;
      // Takes another pixel as long as it does not start a run of its own; the last pixel of the
      // list has no successor and is taken too. For A B C C the packet holds A and B and leaves C
      // C to the next turn.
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
  // Lines have an even number of bytes: a width of 5 gives 6.
  const std::uint32_t bytesPerLine = (p.width + 1) / 2 * 2;
  const Indexed indexed = paletted ? IndexColours(p, 256) : Indexed{};
  Bytes out{0x0A, 5, 1, 8};
  Put16LE(out, 0);
  Put16LE(out, 0);
  // The header stores the last column and row, counted from 0, rather than the size, so neither
  // dimension may be 0.
  Put16LE(out, p.width - 1);
  Put16LE(out, p.height - 1);
  Put16LE(out, 72);
  Put16LE(out, 72);
  // Zero-fills the header up to offset 65, where the plane count belongs; the later resize fills
  // it up to its full 128 bytes.
  out.resize(65, 0);
  out.push_back(static_cast<std::uint8_t>(planes));
  Put16LE(out, bytesPerLine);
  Put16LE(out, 1);
  out.resize(128, 0);
  for (std::uint32_t y = 0; y < p.height; ++y) {
    Bytes line;
    for (std::uint32_t plane = 0; plane < planes; ++plane) {
      for (std::uint32_t x = 0; x < bytesPerLine; ++x) {
        // The padding byte of an odd width repeats the row's last pixel.
        const std::uint32_t cx = std::min(x, p.width - 1);
        // Planes are stored red, green, blue, the reverse of Colour's order, hence 2 - plane.
        line.push_back(paletted ? indexed.indices[std::size_t{y} * p.width + cx] : PixelAt(p, cx, y)[2 - plane]);
      }
    }
    // All planes of a row are packed as one line, so a run may cross from one plane to the next
    // but not into another row.
    for (std::size_t x = 0; x < line.size();) {
      std::size_t run = 1;
      while (x + run < line.size() && run < 63 && line[x + run] == line[x]) ++run;
      // A byte with both top bits set is read as a count, so a single value that high needs a
      // count of one: 0xC5 becomes C1 C5. The six bits left for the count limit runs to 63.
      if (run > 1 || line[x] >= 0xC0) out.push_back(static_cast<std::uint8_t>(0xC0 | run));
      out.push_back(line[x]);
      x += run;
    }
  }
  if (paletted) {
    // The marker and 768 palette bytes close the file. Readers look for them from the end, so
    // unused entries are written as black to keep the size fixed.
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

// Packs one row by itself. A run is stored as 257 less its length and a literal stretch as its
// length less one: 7 7 7 1 2 becomes FE 07 01 01 02.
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
    // The palette is stored by channel, not by colour: 256 reds, then the greens, then the blues,
    // with zeros for unused entries.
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
        // The first three planes reverse Colour's B, G, R; the fourth exists only in the alpha
        // forms.
        for (std::uint32_t ch = 0; ch < channels; ++ch) planes[ch].push_back(ch < 3 ? c[2 - ch] : c[3]);
      }
    }
  }
  // Written once; the choice holds for every plane.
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
  // The packed sizes of all rows in all planes come before the first row's data, which is why
  // every row is packed beforehand.
  for (const Bytes& row : packed) Put16BE(out, static_cast<std::uint32_t>(row.size()));
  for (const Bytes& row : packed) out.insert(out.end(), row.begin(), row.end());
  return out;
}

// ---- PNG through libpng's classic writer ----

namespace {

// What the chunks of one PNG hold.
struct PngContent {
  std::vector<std::uint16_t> samples;       // channels in PNG order, rows top first
  std::vector<Colour> palette;              // B, G, R, A
  std::vector<std::uint16_t> transparent;  // tRNS of a grey or RGB form: its sample(s)
};

std::size_t PngChannels(PngColour colour) {
  switch (colour) {
    case PngColour::Grey:
    case PngColour::Palette: return 1;
    case PngColour::GreyAlpha: return 2;
    case PngColour::Rgb: return 3;
    case PngColour::Rgba: break;
  }
  return 4;
}

// An 8-bit value at a PNG depth; below 8 bits it must be a level the depth holds.
std::uint16_t PngSample(std::uint8_t value, int bitDepth) {
  // Multiplying by 257 repeats the byte, so 0x84 becomes 0x8484 and 0xFF reaches the full 0xFFFF.
  if (bitDepth == 16) return static_cast<std::uint16_t>(value * 257);
  // Distance between neighbouring levels: 17 at 4 bits, so 51 becomes 3, while 132 lies between
  // levels and throws. At 8 bits it is 1 and every value passes.
  const unsigned step = 255u / ((1u << bitDepth) - 1u);
  if (value % step != 0) throw std::invalid_argument("a level the bit depth does not hold");
  return static_cast<std::uint16_t>(value / step);
}

Bytes PackPngRow(const std::uint16_t* samples, std::size_t count, int bitDepth) {
  Bytes row;
  if (bitDepth == 16) {
    for (std::size_t i = 0; i < count; ++i) Put16BE(row, samples[i]);
    return row;
  }
  const auto depth = static_cast<std::size_t>(bitDepth);
  // Rows are rounded up to whole bytes only: three samples of 4 bits take 2 bytes. The zero fill
  // matters because samples are then combined by OR, highest bits first.
  row.assign((count * depth + 7) / 8, 0);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t bit = i * depth;
    row[bit / 8] |= static_cast<std::uint8_t>(samples[i] << (8 - depth - bit % 8));
  }
  return row;
}

// Yields three samples in R, G, B order for the colour forms and one for the grey ones; alpha is
// left to the caller.
std::vector<std::uint16_t> ColourSamples(const Colour& c, const PngForm& form) {
  if (form.colour == PngColour::Rgb || form.colour == PngColour::Rgba) {
    return {PngSample(c[2], form.bitDepth), PngSample(c[1], form.bitDepth), PngSample(c[0], form.bitDepth)};
  }
  if (c[0] != c[1] || c[0] != c[2]) throw std::invalid_argument("a colour in a grey form");
  return {PngSample(c[0], form.bitDepth)};
}

PngContent PngContentOf(const DecodedPicture& p, const PngForm& form) {
  PngContent content;
  if (form.colour == PngColour::Palette) {
    // Alpha is kept here, so one colour at two alpha levels takes two palette entries and counts
    // twice against the limit.
    Indexed indexed = IndexColours(p, std::size_t{1} << form.bitDepth, true);
    content.palette = std::move(indexed.palette);
    content.samples.assign(indexed.indices.begin(), indexed.indices.end());
    return content;
  }
  const bool alpha = form.colour == PngColour::GreyAlpha || form.colour == PngColour::Rgba;
  // For forms without an alpha channel, the first fully transparent pixel supplies the one colour
  // that stands for transparency; the search ends there. Without such a pixel it stays empty, and
  // no pixel's colour equals it.
  for (std::size_t at = 0; !alpha && at < p.bgra.size() && content.transparent.empty(); at += 4) {
    if (p.bgra[at + 3] == 0) content.transparent = ColourSamples({p.bgra[at], p.bgra[at + 1], p.bgra[at + 2], 0}, form);
  }
  for (std::uint32_t y = 0; y < p.height; ++y) {
    for (std::uint32_t x = 0; x < p.width; ++x) {
      const Colour c = PixelAt(p, x, y);
      const std::vector<std::uint16_t> colour = ColourSamples(c, form);
      content.samples.insert(content.samples.end(), colour.begin(), colour.end());
      if (alpha) {
        content.samples.push_back(PngSample(c[3], form.bitDepth));
      } else if ((c[3] == 0) != (colour == content.transparent) || (c[3] != 0 && c[3] != 0xFF)) {
        // Reached when an opaque pixel has the transparent colour, when a second transparent
        // colour turns up, or when a pixel is partly transparent.
        throw std::invalid_argument("transparency that tRNS cannot hold");
      }
    }
  }
  return content;
}

// libpng calls this for each piece of output; the pointer given to png_set_write_fn comes back as
// the target to append to.
void AppendPngBytes(png_structp png, png_bytep data, png_size_t length) {
  Bytes& out = *static_cast<Bytes*>(png_get_io_ptr(png));
  out.insert(out.end(), data, data + length);
}

// The chunks as libpng takes them, made before its calls so that nothing
// between them and a long jump back owns memory.
struct PngChunks {
  std::uint32_t width, height;
  PngForm form;
  std::vector<png_color> palette;
  std::vector<png_byte> paletteAlpha;
  png_color_16 transparent;
  bool hasTransparent;
  // Points into the packed rows held by WritePngContent, which must outlive the write.
  std::vector<png_bytep> rows;
};

bool WritePngChunks(png_structp png, png_infop info, PngChunks& chunks) {
  // A libpng error jumps back to this point and the function returns false. Locals with
  // destructors must not be added below, as the jump would skip them.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, chunks.width, chunks.height, chunks.form.bitDepth, static_cast<int>(chunks.form.colour),
               chunks.form.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!chunks.palette.empty()) {
    png_set_PLTE(png, info, chunks.palette.data(), static_cast<int>(chunks.palette.size()));
  }
  if (!chunks.paletteAlpha.empty()) {
    png_set_tRNS(png, info, chunks.paletteAlpha.data(), static_cast<int>(chunks.paletteAlpha.size()), nullptr);
  }
  // The colour forms pass their single transparent colour here; palettes pass a list of alphas
  // above. The two do not occur together.
  if (chunks.hasTransparent) png_set_tRNS(png, info, nullptr, 0, &chunks.transparent);
  // Zero leaves the chunk out. The value is in libpng's fixed point, where 100000 stands for 1.0.
  if (chunks.form.gamma != 0) png_set_gAMA_fixed(png, info, static_cast<png_fixed_point>(chunks.form.gamma));
  png_write_info(png, info);
  png_write_image(png, chunks.rows.data());
  png_write_end(png, nullptr);
  return true;
}

Bytes WritePngContent(std::uint32_t width, std::uint32_t height, const PngForm& form, const PngContent& content) {
  const std::size_t rowSamples = std::size_t{width} * PngChannels(form.colour);
  // The row loop below computes its pointers from this size, so a wrong count has to stop here.
  if (content.samples.size() != rowSamples * height) throw std::invalid_argument("samples for another size");
  std::vector<Bytes> rows;
  for (std::uint32_t y = 0; y < height; ++y) {
    rows.push_back(PackPngRow(content.samples.data() + y * rowSamples, rowSamples, form.bitDepth));
  }
  PngChunks chunks{width, height, form, {}, {}, {}, !content.transparent.empty(), {}};
  for (const Colour& c : content.palette) {
    chunks.palette.push_back({c[2], c[1], c[0]});
    chunks.paletteAlpha.push_back(c[3]);
  }
  // Fully opaque palettes get no tRNS chunk. An empty list also passes the test, and clearing it
  // changes nothing.
  if (std::all_of(chunks.paletteAlpha.begin(), chunks.paletteAlpha.end(), [](png_byte a) { return a == 0xFF; })) {
    chunks.paletteAlpha.clear();
  }
  if (chunks.hasTransparent) {
    const std::vector<std::uint16_t>& t = content.transparent;
    chunks.transparent.gray = t[0];
    // Three samples are red, green and blue; this assignment replaces the whole structure,
    // including the grey value just set.
    if (t.size() == 3) chunks.transparent = {0, t[0], t[1], t[2], 0};
  }
  for (Bytes& row : rows) chunks.rows.push_back(row.data());
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, AppendPngBytes, nullptr);
  const bool written = WritePngChunks(png, info, chunks);
  // Frees libpng's structures on success and failure alike, so it has to come before the throw.
  png_destroy_write_struct(&png, &info);
  if (!written) throw std::runtime_error("png write");
  return out;
}

}  // namespace

Bytes WritePng(const DecodedPicture& p) { return WritePng(p, PngForm{}); }

Bytes WritePng(const DecodedPicture& p, const PngForm& form) {
  return WritePngContent(p.width, p.height, form, PngContentOf(p, form));
}

// Takes the samples as they are, in PNG channel order and at the form's depth, so 16-bit values
// need not come from an 8-bit picture. It adds neither a palette nor a transparent colour.
Bytes WritePngSamples(std::uint32_t width, std::uint32_t height, const PngForm& form,
                      const std::vector<std::uint16_t>& samples) {
  return WritePngContent(width, height, form, PngContent{samples, {}, {}});
}

// ---- JPEG through libjpeg ----

namespace {

// Compresses pixels of four bytes each, given in one colour space and stored
// in another.
Bytes CompressJpeg(const std::uint8_t* pixels, std::uint32_t width, std::uint32_t height, J_COLOR_SPACE given,
                   J_COLOR_SPACE stored, bool adobeMarker) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // libjpeg's standard handler ends the process on an error, so no failure result is returned.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // With a null buffer, libjpeg allocates one with malloc and leaves it to the caller to free.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = 4;
  info.in_color_space = given;
  // The defaults depend on the input colour space, so that must be set first. jpeg_set_colorspace
  // sets the Adobe marker flag itself, so the flag is assigned after it.
  jpeg_set_defaults(&info);
  jpeg_set_colorspace(&info, stored);
  info.write_Adobe_marker = adobeMarker ? TRUE : FALSE;
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<std::uint8_t*>(pixels) + std::size_t{info.next_scanline} * width * 4;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  // Buffer and size are final only after jpeg_finish_compress, which writes out what is still
  // pending.
  Bytes out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

// Ink amounts C, M, Y, K of a colour: black takes what the brightest channel
// leaves, and each ink what its channel lacks of the brightest.
Colour InkOf(const Colour& bgra) {
  // For B 0, G 100, R 200 the brightest is 200: black is 55, cyan 0, magenta 255 - 128 = 127 and
  // yellow 255. Adding half the divisor rounds to nearest. Pure black would divide by zero, so it
  // takes no colour ink and full black.
  const unsigned brightest = std::max({bgra[0], bgra[1], bgra[2]});
  auto ink = [brightest](unsigned channel) {
    return static_cast<std::uint8_t>(brightest == 0 ? 0 : 255 - (channel * 255 + brightest / 2) / brightest);
  };
  return {ink(bgra[2]), ink(bgra[1]), ink(bgra[0]), static_cast<std::uint8_t>(255 - brightest)};
}

}  // namespace

// Alpha is ignored, and the compression loses detail, so a comparison with the source needs a
// tolerance.
Bytes WriteJpeg(const DecodedPicture& p) {
  return CompressJpeg(p.bgra.data(), p.width, p.height, JCS_EXT_BGRA, JCS_YCbCr, false);
}

Bytes WriteCmykJpeg(const DecodedPicture& p, JpegInk ink) {
  const bool adobe = ink != JpegInk::PlainCmyk;
  Bytes inks;
  for (std::size_t at = 0; at < p.bgra.size(); at += 4) {
    for (std::uint8_t amount : InkOf({p.bgra[at], p.bgra[at + 1], p.bgra[at + 2], p.bgra[at + 3]})) {
      // The Adobe forms store inks inverted, with 255 meaning none, and carry the marker that
      // tells readers so; the plain form has neither.
      inks.push_back(adobe ? static_cast<std::uint8_t>(255 - amount) : amount);
    }
  }
  return CompressJpeg(inks.data(), p.width, p.height, JCS_CMYK, ink == JpegInk::AdobeYcck ? JCS_YCCK : JCS_CMYK,
                      adobe);
}

const std::vector<PictureFormat>& TrueColourFormats() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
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
      // Each row starts two colours further on: with four colours, row 0 reads 0 1 2 3 and row 1
      // reads 2 3 0 1. The count must not be 0.
      const std::uint32_t index = (x + 2 * y) % colours;
      std::uint8_t* out = p.Pixel(x, y);
      if (grey) {
        // Indices wrap at the table's end, so asking for more than 8 greys or 16 colours gives no
        // further values.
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
