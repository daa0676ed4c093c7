#pragma once
// Filling a texture from an ordinary picture file, the texture cache's source
// for names that are not embedded containers. The picture is decoded (BMP,
// TGA, PCX, PSD, PNG or JPEG, recognised by content), reduced to power-of-two
// sides, stored as RGB rows bottom first, and given an alpha channel from a
// companion picture when one exists:
//   - "glyphs_a.bmp" for "glyphs.bmp" (the stem, "_a", the same extension);
//   - the picture itself when its file name contains "-a" ("glyphs-a.bmp").
// Both may apply; they run in that order, and the second decides the alpha.
// The alpha of a picture is the red channel of its alpha source.

#include <cstdint>
#include <vector>

#include "COMMON/PortableTypes.h"

class Texture;

// Where picture bytes come from: a file, and the program's own resource of the
// same name when the file is missing or cannot be decoded.
class PictureSource {
 public:
  virtual ~PictureSource() = default;
  // The whole file, or false when it cannot be read.
  virtual bool ReadFile(const char* path, std::vector<std::uint8_t>& bytes) const = 0;
  // The resource's bytes, or false when there is none.
  virtual bool ReadResource(const char* name, std::vector<std::uint8_t>& bytes) const = 0;
};

// E_FAIL at once for a ".tex" container (any case), without touching the
// texture; otherwise the texture is emptied first, and E_FAIL (neither file
// nor resource decodes) or E_OUTOFMEMORY leave it empty. S_OK: 3 channels, or
// 4 when an alpha source of the same reduced size was found (only when
// alphaCompanionsAllowed). The texture's name becomes the path.
HRESULT ImportImageTexture(Texture* texture, const char* path, bool alphaCompanionsAllowed,
                           const PictureSource& source);

// Adds to texture an alpha channel taken from the red channel of the picture
// at alphaPath. Its import failure is returned as it is; E_FAIL for a picture
// of another size (the texture stays as it was); E_OUTOFMEMORY.
HRESULT MergeAlphaImage(Texture* texture, const char* alphaPath, const PictureSource& source);
