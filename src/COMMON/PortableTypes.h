#pragma once
// The few Windows types and result codes that portable code uses. On Windows
// they are the system's own definitions, so portable and Windows code agree on
// every value; elsewhere they are defined here with the same sizes and values.

#include <cstdint>

#if defined(_WIN32)
#include <windef.h>
#include <winerror.h>
#else
using HRESULT = std::int32_t;
using COLORREF = std::uint32_t;

#define S_OK ((HRESULT)0)
#define S_FALSE ((HRESULT)1)
#define E_NOTIMPL ((HRESULT)0x80004001u)
#define E_POINTER ((HRESULT)0x80004003u)
#define E_FAIL ((HRESULT)0x80004005u)
#define E_OUTOFMEMORY ((HRESULT)0x8007000Eu)
#define E_INVALIDARG ((HRESULT)0x80070057u)
#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#define FAILED(hr) (((HRESULT)(hr)) < 0)

// A colour reference holds red in the low byte, then green and blue.
#define RGB(r, g, b) ((COLORREF)(((std::uint8_t)(r)) | (((std::uint32_t)(std::uint8_t)(g)) << 8) | \
                                 (((std::uint32_t)(std::uint8_t)(b)) << 16)))
#define GetRValue(rgb) ((std::uint8_t)((rgb)&0xFF))
#define GetGValue(rgb) ((std::uint8_t)(((rgb) >> 8) & 0xFF))
#define GetBValue(rgb) ((std::uint8_t)(((rgb) >> 16) & 0xFF))
#endif

static_assert(sizeof(HRESULT) == 4, "result codes are 32-bit values");
static_assert(sizeof(COLORREF) == 4, "colour references are 32-bit values");
