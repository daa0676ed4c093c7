#include "assets/ImageTextureImport.h"

HRESULT ImportImageTexture(Texture*, const char*, bool) { return E_NOTIMPL; }
