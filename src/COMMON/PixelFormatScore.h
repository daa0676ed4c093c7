#pragma once
// Choosing a window's pixel format by score: among the double-buffered RGBA
// formats that draw OpenGL to a window, a driver's own format beats a generic
// accelerated one, which beats a plain generic one; within each, colour and
// (doubly weighted) depth bits count, with colour beyond 16 bits penalised.

#include <cstdint>
#include <vector>

// The fields of a pixel format descriptor that the choice looks at. The flag
// and type values are the system's (checked where the descriptors are read).
struct PixelFormatTraits {
  std::uint32_t flags = 0;     // PFD_* flags
  std::uint8_t pixelType = 0;  // PFD_TYPE_RGBA (0) or PFD_TYPE_COLORINDEX (1)
  int colorBits = 0;           // colour bits, without alpha
  int depthBits = 0;           // depth-buffer bits
};

namespace PixelFormatFlags {
inline constexpr std::uint32_t kDoubleBuffer = 0x00000001;        // PFD_DOUBLEBUFFER
inline constexpr std::uint32_t kDrawToWindow = 0x00000004;        // PFD_DRAW_TO_WINDOW
inline constexpr std::uint32_t kSupportOpenGL = 0x00000020;       // PFD_SUPPORT_OPENGL
inline constexpr std::uint32_t kGenericFormat = 0x00000040;       // PFD_GENERIC_FORMAT
inline constexpr std::uint32_t kGenericAccelerated = 0x00001000;  // PFD_GENERIC_ACCELERATED
inline constexpr std::uint8_t kTypeRgba = 0;                      // PFD_TYPE_RGBA
}  // namespace PixelFormatFlags

// Whether the format can be taken at all.
bool IsPixelFormatCandidate(const PixelFormatTraits& format);

// The score of a candidate; higher is better.
int ScorePixelFormat(const PixelFormatTraits& format);

// The 1-based index of the best candidate of formats (formats[0] is index 1):
// the first of the highest score, which must be above 0. 0 when none qualifies.
int PickPixelFormat(const std::vector<PixelFormatTraits>& formats);
