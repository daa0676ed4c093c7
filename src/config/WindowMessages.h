#pragma once
// The Settings dialog's private message: posted to itself when it opens; its
// handling builds and fills the pages.

#include <windows.h>

inline constexpr UINT WM_PAGEINIT = WM_USER + 172;
