// When the Settings dialog offers a newer release, and the product-page link
// it then opens.
#include <gtest/gtest.h>

#include <cstdint>

#include "config/ProductPage.h"
#include "config/UpdateOffer.h"
#include "support/CaseName.h"

namespace {

// Both this and the 3.0 read from "V3.0" are exact in binary, so an equal release does not look
// newer through rounding.
constexpr double kRunning = 3.0;

// The two releases are texts with one character in front of the number, while the running version
// is a plain number. An empty text means that none is known, or that none was offered yet.
struct OfferCase {
  const char* name;
  std::int32_t suppress;
  const char* latest;
  const char* notified;
  bool due;
};
DRZ_PRINT_CASE_BY_NAME(OfferCase)

class UpdateOffer : public ::testing::TestWithParam<OfferCase> {};

// An offer needs three things: suppress is not 1, the latest release has a higher number than the
// running one, and it is not the release already offered. Having offered V3.1 does not hold back
// V3.2.
TEST_P(UpdateOffer, IsDueOnlyForANewReleaseNewerThanTheRunningOne) {
  const OfferCase& c = GetParam();
  EXPECT_EQ(IsUpdateOfferDue(c.suppress, c.latest, c.notified, kRunning), c.due);
}

INSTANTIATE_TEST_SUITE_P(Cases, UpdateOffer,
                         ::testing::Values(OfferCase{"newer and never offered", 0, "V3.1", "", true},
                                           OfferCase{"offered already", 0, "V3.1", "V3.1", false},
                                           OfferCase{"newer than the one offered", 0, "V3.2", "V3.1", true},
                                           OfferCase{"same as running", 0, "V3.0", "", false},
                                           OfferCase{"older than running", 0, "V2.9", "", false},
                                           OfferCase{"nothing known", 0, "", "", false},
                                           OfferCase{"unreadable", 0, "Vx", "", false},
                                           OfferCase{"suppressed", 1, "V3.1", "", false},
                                           OfferCase{"only exactly 1 suppresses", 2, "V3.1", "", true}),
                         CaseName<OfferCase>);

TEST(StoredVersion, IsReadAfterTheFirstCharacter) {
  EXPECT_FLOAT_EQ(StoredVersionNumber("V3.1"), 3.1f);
  // The first character is dropped whatever it is, so "3.5" is read as ".5". Texts with nothing
  // behind it, and null, give 0, which is not newer than any real release.
  EXPECT_FLOAT_EQ(StoredVersionNumber("3.5"), 0.5f);
  EXPECT_EQ(StoredVersionNumber(""), 0.0f);
  EXPECT_EQ(StoredVersionNumber("V"), 0.0f);
  EXPECT_EQ(StoredVersionNumber(nullptr), 0.0f);
  EXPECT_TRUE(IsNewerReleaseKnown("V3.1", kRunning));
  EXPECT_FALSE(IsNewerReleaseKnown("V3.0", kRunning));
}

TEST(ProductPageLink, CarriesProductVersionAndTopicEncoded) {
  // The link picks its own separator: '?' for a plain address, '&' when the address already has a
  // query, as in the next check. Only the parameter values are encoded, so '.' turns into %2E and
  // a blank into %20, while the address stays as given.
  EXPECT_EQ(ProductPageLink("https://site.example/", "Drizzlet", "3.0", "download"),
            "https://site.example/?product=Drizzlet&version=3%2E0&topic=download");
  // An empty or missing topic adds no third parameter.
  EXPECT_EQ(ProductPageLink("https://site.example/p?x=1", "Drizzlet Saver", "3.0", ""),
            "https://site.example/p?x=1&product=Drizzlet%20Saver&version=3%2E0");
  EXPECT_EQ(ProductPageLink("https://site.example/", "D", "3.0", nullptr),
            "https://site.example/?product=D&version=3%2E0");
}

}  // namespace
