#pragma once
// Reaching a container: as a named resource of type "RT_RCDATA" (a type
// named by that text) in a module, or as a whole file on disk, and decoding
// it into a stored object.

#include <windows.h>

#include <cstdint>
#include <memory>

#include "assets/SerializableObject.h"

// The bytes of the module's resource of that name and the asset type; they
// belong to the module. False when it cannot be found, loaded, locked or sized.
bool FindAssetResource(HMODULE module, const char* name, const std::uint8_t*& bytes, std::uint32_t& size);

// The whole file at path, with one zero byte after its size bytes. E_FAIL when
// it cannot be opened or read, E_OUTOFMEMORY.
HRESULT ReadWholeFile(const char* path, std::unique_ptr<std::uint8_t[]>& buffer, std::uint32_t& size);

// The resource name of the program's own module. E_FAIL when it cannot be
// found, loaded, locked or sized; otherwise the decoding result.
HRESULT LoadFromResource(SerializableObject* object, const char* name);
// The same from a given module (a module loaded as data works too).
HRESULT LoadFromModuleResource(HMODULE module, SerializableObject* object, const char* name);

// Reads the whole file at path and decodes it. E_FAIL when it cannot be
// opened or read, E_OUTOFMEMORY; otherwise the decoding result.
HRESULT LoadFromContainerFile(SerializableObject* object, const char* path);
