#pragma once
// Bilinear resampling of a texture's pixels to a new size, used when an image
// exceeds what the OpenGL implementation accepts. It works on the pixels in
// memory only and marks the texture for upload.

#include <cstdint>

#include "COMMON/PortableTypes.h"

class Texture;

// E_POINTER for a null texture; E_FAIL without pixels or for a size below
// 1 x 1; S_FALSE (nothing changes) for the current size; E_OUTOFMEMORY.
HRESULT RescaleTexture(Texture* texture, std::int32_t newWidth, std::int32_t newHeight);
