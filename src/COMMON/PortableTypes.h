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
#endif

static_assert(sizeof(HRESULT) == 4, "result codes are 32-bit values");
static_assert(sizeof(COLORREF) == 4, "colour references are 32-bit values");

// A colour reference from its bytes: red low, then green, then blue. The same
// value as the system's RGB macro, usable in constant expressions.
constexpr COLORREF ColorRef(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<COLORREF>(red | (static_cast<std::uint32_t>(green) << 8) |
                               (static_cast<std::uint32_t>(blue) << 16));
}
