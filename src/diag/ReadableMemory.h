#pragma once
// Whether memory can be read, asked of the system's map of the address space
// instead of by touching it: the crash handler checks what it is given
// without raising a second fault.

#include <windows.h>

#include <cstddef>

// True when all bytes from address on are committed and readable.
bool IsReadableMemory(const void* address, std::size_t bytes);

// The length of a readable zero-terminated wide string of at most maxLength
// characters, or -1 when it is unreadable or longer.
int ReadableWideStringLength(const wchar_t* text, std::size_t maxLength);
// The same for a narrow string.
int ReadableStringLength(const char* text, std::size_t maxLength);
