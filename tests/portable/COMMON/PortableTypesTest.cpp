#include "COMMON/PortableTypes.h"

#include <gtest/gtest.h>

#if defined(_WIN32)
#include <wingdi.h>
#endif

namespace {

TEST(PortableTypes, ResultCodesHaveTheirWindowsValues) {
  EXPECT_EQ(static_cast<std::uint32_t>(E_OUTOFMEMORY), 0x8007000Eu);
  EXPECT_EQ(static_cast<std::uint32_t>(E_FAIL), 0x80004005u);
  EXPECT_TRUE(FAILED(E_INVALIDARG));
  EXPECT_TRUE(SUCCEEDED(S_FALSE));
}

// Red in the low byte, then green, then blue, the top byte clear; on Windows
// the same value as the system's own RGB.
TEST(PortableTypes, ColorRefPutsRedInTheLowByte) {
  const std::uint8_t colours[][3] = {{0x01, 0x02, 0x03}, {100, 225, 117}, {255, 0, 0}, {0, 0, 255}, {255, 255, 255}};
  for (const auto& c : colours) {
    const COLORREF value = ColorRef(c[0], c[1], c[2]);
    EXPECT_EQ(value & 0xFFu, c[0]);
    EXPECT_EQ((value >> 8) & 0xFFu, c[1]);
    EXPECT_EQ((value >> 16) & 0xFFu, c[2]);
    EXPECT_EQ(value >> 24, 0u);
#if defined(_WIN32)
    EXPECT_EQ(value, RGB(c[0], c[1], c[2]));
#endif
  }
}

}  // namespace
