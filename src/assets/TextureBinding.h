#pragma once
// The OpenGL side of a texture that needs no render context: deleting its GL
// texture. Binding and uploading go through the render context, which holds
// the queries a test can replace.

#include "assets/Texture.h"

// E_POINTER for a null texture; S_FALSE when it has no GL name; otherwise
// deletes that one GL texture, sets the name to 0 and returns S_OK.
HRESULT DeleteGLTexture(Texture* texture);
