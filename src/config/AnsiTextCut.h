#pragma once
// Where text in an ANSI code page is cut to fit a field: never between the
// lead byte of a double-byte character and its trail byte, so a long text
// typed in Japanese, Chinese or Korean keeps whole characters.

#include <windows.h>

#include <cstddef>
#include <string>

// How many of the first `length` bytes fit a field of `capacity` bytes with
// its terminator, ending between two characters of the code page.
std::size_t AnsiFittingLength(const char* text, std::size_t length, std::size_t capacity, UINT codePage = CP_ACP);

// The whole text of a dialog's control, in the ANSI code page.
std::string ControlTextA(HWND dialog, int control);
