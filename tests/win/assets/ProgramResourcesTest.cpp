// Each of the thirteen embedded assets of drizsave.scr, found by name and
// decoded through the resource path the program uses.
#include <gtest/gtest.h>

#include "assets/ResourceLoading.h"
#include "support/CaseName.h"
#include "win/assets/AssetChecks.h"
#include "win/assets/ProgramAssets.h"

namespace {

DRZ_PRINT_CASE_BY_NAME(ExpectedAsset)

class ProgramResources : public ::testing::TestWithParam<ExpectedAsset> {
 protected:
  ProgramAssets program_;
};

// Finds the asset twice: first with the plain Win32 resource calls, whose raw bytes go to
// CheckAsset, then with LoadFromModuleResource, whose mesh count or width must agree with the same
// table row.
TEST_P(ProgramResources, MatchTheTable) {
  HMODULE module = program_.Module();
  ASSERT_NE(module, nullptr) << DRZ_SAVER_MODULE;
  const ExpectedAsset& expected = GetParam();
  // The type is a string here, which Windows keeps apart from the numeric raw data type 10.
  HRSRC resource = FindResourceA(module, expected.name, "RT_RCDATA");
  ASSERT_NE(resource, nullptr) << expected.name;
  // The pointer leads into the loaded module, so nothing is freed and it holds only while program_
  // lives.
  const auto* bytes = static_cast<const std::uint8_t*>(LockResource(LoadResource(module, resource)));
  CheckAsset(expected, bytes, SizeofResource(module, resource));

  // The loader the program uses gives the same record.
  if (expected.meshSet) {
    MeshSet set;
    ASSERT_EQ(LoadFromModuleResource(module, &set, expected.name), S_OK);
    EXPECT_EQ(set.Count(), expected.meshCount);
  } else {
    Texture texture;
    ASSERT_EQ(LoadFromModuleResource(module, &texture, expected.name), S_OK);
    EXPECT_EQ(texture.Width(), expected.width);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ProgramResources, ::testing::ValuesIn(kExpectedAssets), CaseName<ExpectedAsset>);

TEST(ProgramResourcesByNumber, TheNumericRawDataTypeHoldsNone) {
  ProgramAssets program;
  ASSERT_NE(program.Module(), nullptr);
  EXPECT_EQ(FindResourceA(program.Module(), "COURIER", MAKEINTRESOURCEA(10)), nullptr);
  Texture texture;
  // A name that is not in the module gives E_FAIL from the loader.
  EXPECT_EQ(LoadFromModuleResource(program.Module(), &texture, "NO SUCH ART"), E_FAIL);
}

}  // namespace
