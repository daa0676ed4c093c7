#pragma once
// Filling a texture from an ordinary picture file (the texture cache's second
// source after the embedded resources). Picture decoding is not part of the
// program yet: the call fails, and the cache goes on to its next source.

#include "COMMON/PortableTypes.h"

class Texture;

// E_NOTIMPL until picture files are decoded.
HRESULT ImportImageTexture(Texture* texture, const char* path, bool alphaCompanionsAllowed);
