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

TEST(PortableTypes, ColorRefPutsRedInTheLowByte) {
  static_assert(ColorRef(0x01, 0x02, 0x03) == 0x030201u);
#if defined(_WIN32)
  EXPECT_EQ(ColorRef(100, 225, 117), RGB(100, 225, 117));
#endif
}

}  // namespace
