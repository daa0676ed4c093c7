#pragma once
// A small text from the web, read whole into a zero-terminated buffer and
// never beyond it: the transfer stops as soon as the body passes the buffer,
// and nothing of it is kept on disk.

#include <windows.h>
#include <wininet.h>

#include <cstddef>

// S_OK with the text terminated after its last byte; E_FAIL when the address
// cannot be opened or read or the server answers with an error;
// E_OUTOFMEMORY when the body does not fit the buffer with its terminator.
HRESULT FetchText(HINTERNET internet, const char* address, char* buffer, std::size_t capacity);
