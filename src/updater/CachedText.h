#pragma once
// Reads a downloaded file whole into a zero-terminated buffer.

#include <windows.h>

#include <cstddef>

// S_OK with the text terminated after its last byte; E_FAIL when the file
// cannot be opened or read; E_OUTOFMEMORY when it does not fit the buffer
// with its terminator.
HRESULT ReadCachedText(const char* path, char* buffer, std::size_t capacity);
