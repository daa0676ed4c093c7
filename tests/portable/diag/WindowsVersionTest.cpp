/*
 * Checks how raw Windows version numbers become text: the name, the numbers with the service pack,
 * and the line that joins the two. The version values are built by hand, so the results don't
 * depend on the system the tests run on. The name table concentrates on the build numbers where
 * one name gives way to the next. The last test covers the product type string that tells servers
 * from workstations.
 */
#include "diag/WindowsVersion.h"

#include <gtest/gtest.h>

#include <string>

#include "support/CaseName.h"

namespace {

// Sets the known flag, which a default WindowsVersion lacks; the cases without version information
// use the default object for that reason. Server and service pack come last because most cases
// leave them out.
WindowsVersion Version(WindowsPlatform platform, std::uint32_t major, std::uint32_t minor, std::uint32_t build,
                       bool server = false, const char* servicePack = "") {
  WindowsVersion v;
  v.known = true;
  v.platform = platform;
  v.major = major;
  v.minor = minor;
  v.build = build;
  v.server = server;
  v.servicePack = servicePack;
  return v;
}

constexpr auto k9x = WindowsPlatform::Windows9x;
constexpr auto kNT = WindowsPlatform::NT;

struct NameCase {
  const char* name;
  WindowsVersion version;
  const char* expected;
};
DRZ_PRINT_CASE_BY_NAME(NameCase)

class WindowsNameTable : public ::testing::TestWithParam<NameCase> {};

// Compares the bare name, without numbers or the " Server" suffix that the full line may add.
TEST_P(WindowsNameTable, NamesTheVersion) { EXPECT_EQ(WindowsNameOf(GetParam().version), GetParam().expected); }

// Neighbouring cases pin both sides of a limit. On 9x, build 949 is unknown, 950 is Windows 95,
// 951 to 1080 are SP1 and 1081 is OSR2. On NT 10.0 the build separates the names: 19045 is still
// Windows 10 and 22000 is Windows 11, while the server flag turns the same build 26100 from
// Windows 11 into Server 2025. Numbers without an entry, such as NT 6.4, must give the unknown
// text and not the nearest name.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowsNameTable,
    ::testing::Values(NameCase{"95", Version(k9x, 4, 0, 950), "Windows 95"},
                      NameCase{"95 SP1 lowest", Version(k9x, 4, 0, 951), "Windows 95 SP1"},
                      NameCase{"95 SP1 highest", Version(k9x, 4, 0, 1080), "Windows 95 SP1"},
                      NameCase{"95 OSR2", Version(k9x, 4, 3, 1081), "Windows 95 OSR2"},
                      NameCase{"95 build below 950", Version(k9x, 4, 0, 949), "unknown Windows version"},
                      NameCase{"98", Version(k9x, 4, 10, 1998), "Windows 98"},
                      NameCase{"98 SP1 highest", Version(k9x, 4, 10, 2182), "Windows 98 SP1"},
                      NameCase{"98 SE", Version(k9x, 4, 10, 2222), "Windows 98 SE"},
                      NameCase{"98 SE build in the high word ignored", Version(k9x, 4, 10, 0x040A08AEu),
                               "Windows 98 SE"},
                      NameCase{"ME", Version(k9x, 4, 90, 3000), "Windows ME"},
                      NameCase{"9x major 5", Version(k9x, 5, 0, 3000), "unknown Windows version"},
                      NameCase{"NT 3.51", Version(kNT, 3, 51, 1057), "Windows NT 3.51"},
                      NameCase{"NT 4", Version(kNT, 4, 0, 1381), "Windows NT 4"},
                      NameCase{"2000", Version(kNT, 5, 0, 2195), "Windows 2000"},
                      NameCase{"2000 server keeps its name", Version(kNT, 5, 0, 2195, true), "Windows 2000"},
                      NameCase{"XP", Version(kNT, 5, 1, 2600), "Windows XP"},
                      NameCase{"XP x64", Version(kNT, 5, 2, 3790), "Windows XP x64"},
                      NameCase{"Server 2003", Version(kNT, 5, 2, 3790, true), "Windows Server 2003"},
                      NameCase{"Vista", Version(kNT, 6, 0, 6002), "Windows Vista"},
                      NameCase{"Server 2008", Version(kNT, 6, 0, 6002, true), "Windows Server 2008"},
                      NameCase{"7", Version(kNT, 6, 1, 7601), "Windows 7"},
                      NameCase{"Server 2008 R2", Version(kNT, 6, 1, 7601, true), "Windows Server 2008 R2"},
                      NameCase{"8", Version(kNT, 6, 2, 9200), "Windows 8"},
                      NameCase{"Server 2012", Version(kNT, 6, 2, 9200, true), "Windows Server 2012"},
                      NameCase{"8.1", Version(kNT, 6, 3, 9600), "Windows 8.1"},
                      NameCase{"Server 2012 R2", Version(kNT, 6, 3, 9600, true), "Windows Server 2012 R2"},
                      NameCase{"10 first", Version(kNT, 10, 0, 10240), "Windows 10"},
                      NameCase{"10 last", Version(kNT, 10, 0, 19045), "Windows 10"},
                      NameCase{"11 first", Version(kNT, 10, 0, 22000), "Windows 11"},
                      NameCase{"11 24H2", Version(kNT, 10, 0, 26100), "Windows 11"},
                      NameCase{"Server 2016", Version(kNT, 10, 0, 14393, true), "Windows Server 2016"},
                      NameCase{"Server 2019", Version(kNT, 10, 0, 17763, true), "Windows Server 2019"},
                      NameCase{"Server 2022", Version(kNT, 10, 0, 20348, true), "Windows Server 2022"},
                      NameCase{"Server 2025", Version(kNT, 10, 0, 26100, true), "Windows Server 2025"},
                      NameCase{"NT 6.4", Version(kNT, 6, 4, 9841), "unknown Windows version"},
                      NameCase{"CE", Version(WindowsPlatform::CE, 3, 0, 0), "Windows CE"},
                      NameCase{"Win32s", Version(WindowsPlatform::Win32s, 3, 10, 0), "unknown Windows version"},
                      NameCase{"no version information", WindowsVersion{}, "unknown Windows version"}),
    CaseName<NameCase>);

TEST(WindowsVersionText, NumbersAndServicePack) {
  // On 9x only the low word of the build counts: 0x040A08AE has 0x08AE = 2222 there, and 4 and 10
  // above it. The service pack is appended unchanged after one space, so " A " leaves two spaces
  // in front and one behind.
  EXPECT_EQ(WindowsVersionTextOf(Version(k9x, 4, 10, 0x040A08AEu, false, " A ")), "4.10.2222  A ");
  EXPECT_EQ(WindowsVersionTextOf(Version(kNT, 5, 1, 2600, false, "Service Pack 3")), "5.1.2600 Service Pack 3");
  // A platform that has no name here gives empty text even though its numbers are known.
  EXPECT_EQ(WindowsVersionTextOf(Version(WindowsPlatform::Win32s, 3, 10, 0)), "");
  EXPECT_EQ(WindowsVersionTextOf(WindowsVersion{}), "");
}

// The name of Windows 2000 is the same for server and workstation, so the line adds " Server" to
// tell them apart. Server 2019 already says so in its name and must not say it twice.
TEST(WindowsVersionLine, ServerSuffixOnlyWhereTheNameLacksIt) {
  EXPECT_EQ(WindowsLineOf(Version(kNT, 5, 0, 2195, true, "Service Pack 4")),
            "Windows 2000 Server 5.0.2195 Service Pack 4");
  // The space before the service pack stays when there is none, so these lines end in a space.
  // Trimming it would change the expected text.
  EXPECT_EQ(WindowsLineOf(Version(kNT, 10, 0, 17763, true)), "Windows Server 2019 10.0.17763 ");
  EXPECT_EQ(WindowsLineOf(Version(kNT, 10, 0, 22631)), "Windows 11 10.0.22631 ");
}

// The comparison ignores case and takes the whole string: "ServerNT" matches, while "SERVERNT2"
// and "SERVER" do not. LanmanNT, the product type of domain controllers, counts as a server too.
// Empty and null both mean no server, so a caller may pass on a missing value.
TEST(WindowsProductType, ServersAndDomainControllers) {
  EXPECT_TRUE(IsServerProductType("SERVERNT"));
  EXPECT_TRUE(IsServerProductType("ServerNT"));
  EXPECT_TRUE(IsServerProductType("LanmanNT"));
  EXPECT_FALSE(IsServerProductType("WinNT"));
  EXPECT_FALSE(IsServerProductType("SERVERNT2"));
  EXPECT_FALSE(IsServerProductType("SERVER"));
  EXPECT_FALSE(IsServerProductType(""));
  EXPECT_FALSE(IsServerProductType(nullptr));
}

}  // namespace
