/*
 * Checks how the numbers and texts a processor reports about itself become a readable name. Each
 * test packs family, model and type into a signature, has it decoded into a CpuInfo and compares
 * the resulting name, so it does not depend on the machine it runs on. The first table covers
 * prefixes, table entries and fallbacks. The later tests go through the listed models, the brand
 * index, the length limit and the decoding itself.
 */
#include "diag/CpuNaming.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CaseName.h"

namespace {

// Leaf 1 EAX from its fields; the stepping (bits 0-3) plays no part.
std::uint32_t Signature(std::uint32_t family, std::uint32_t model, std::uint32_t type = 0,
                        std::uint32_t extendedFamily = 0, std::uint32_t extendedModel = 0) {
  // Signature(6, 8) gives 0x600 + 0x80 + 3 = 0x683. The fields are not masked, so a value too
  // large for its place would spill into the next one.
  return (extendedFamily << 20) | (extendedModel << 16) | (type << 12) | (family << 8) | (model << 4) | 0x3u;
}

// Fills a CpuInfo from given values in place of the CPUID instruction. The decoder sets the
// numeric fields, while vendor and brand are taken over as they are.
CpuInfo Processor(const char* vendor, std::uint32_t eax, std::uint32_t brandIndex, const char* brand) {
  CpuInfo info;
  info.vendor = vendor;
  info.brand = brand;
  DecodeSignature(info, eax, 0x00010000u | brandIndex);  // other EBX bits must not matter
  return info;
}

// The twelve-character vendor texts that CPUID leaf 0 returns.
constexpr const char* kIntel = "GenuineIntel";
constexpr const char* kAmd = "AuthenticAMD";

struct NameCase {
  const char* name;
  const char* vendor;
  std::uint32_t eax;
  std::uint32_t brandIndex;
  const char* brand;
  std::string expected;
};
DRZ_PRINT_CASE_BY_NAME(NameCase)

class CpuNameTable : public ::testing::TestWithParam<NameCase> {};

// The type chooses the prefix: 0 "Original OEM", 1 "Overdrive", 2 "Dual-capable", 3 none. A listed
// model then gets its table text, even if there is a brand string. An unlisted one, such as family
// 15 model 3, takes the brand string, or the family's "Unknown model" text if that is empty. An
// extended model keeps a processor from matching a table entry: model 8 with extended model 1 is
// not treated as model 8.
TEST_P(CpuNameTable, NamesTheProcessor) {
  const NameCase& c = GetParam();
  EXPECT_EQ(CpuName(Processor(c.vendor, c.eax, c.brandIndex, c.brand)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CpuNameTable,
    ::testing::Values(
        NameCase{"Intel Pentium III by brand index", kIntel, Signature(6, 8), 2, "", "Original OEM Intel Pentium III"},
        NameCase{"AMD Thunderbird", kAmd, Signature(6, 4), 0, "", "Original OEM AMD Athlon (Thunderbird core)"},
        NameCase{"Overdrive prefix", kIntel, Signature(5, 3, 1), 0, "",
                 "Overdrive Intel Pentium Overdrive for i486 systems (P24T core)"},
        NameCase{"Dual-capable prefix", kIntel, Signature(5, 2, 2), 0, "",
                 "Dual-capable Intel Pentium 75-200 (P54C core)"},
        NameCase{"reserved type has no prefix", kAmd, Signature(5, 8, 3), 0, "", "AMD K6-2"},
        NameCase{"any i386 model", kIntel, Signature(3, 7), 0, "", "Original OEM Intel i386"},
        NameCase{"micro sign of the code page", kIntel, Signature(6, 11), 4, "",
                 "Original OEM Intel Pentium III Tualatin core 0.13\xB5m"},
        NameCase{"model 8 unknown brand keeps its comma", kIntel, Signature(6, 8), 5, "",
                 "Original OEM Intel Pentium III core unknown model,"},
        NameCase{"model 10 unknown brand has none", kIntel, Signature(6, 10), 5, "",
                 "Original OEM Intel Pentium III core unknown model"},
        NameCase{"Northwood by brand index 10", kIntel, Signature(15, 2), 10, "",
                 "Original OEM Intel Pentium 4 Northwood"},
        NameCase{"Northwood Xeon is an entry of its own", kIntel, Signature(15, 2), 0, "Intel(R) Xeon(TM) CPU 2.40GHz",
                 "Original OEM Intel Pentium 4 Northwood Xeon"},
        NameCase{"Willamette A-step", kIntel, Signature(15, 0), 8, "",
                 "Original OEM Intel Pentium 4 Willamette (A-Step)"},
        NameCase{"table entry wins over the brand string", kIntel, Signature(6, 8), 2, "Intel(R) Pentium(R) III CPU",
                 "Original OEM Intel Pentium III"},
        NameCase{"unknown i486 model", kIntel, Signature(4, 6), 0, "", "Original OEM Intel i486 (Unknown model)"},
        NameCase{"unknown AMD K5/K6 model", kAmd, Signature(5, 4), 0, "", "Original OEM AMD K5 or K6 (Unknown model)"},
        NameCase{"unknown Intel family", kIntel, Signature(7, 0), 0, "", "Original OEM Intel (Unknown model)"},
        NameCase{"other vendor without brand", "CyrixInstead", Signature(5, 2), 0, "", "Unknown"},
        NameCase{"other vendor names itself", "CentaurHauls", Signature(6, 15), 0, "VIA Nano U2250 (1.3GHz Capable)",
                 "Original OEM VIA Nano U2250 (1.3GHz Capable)"},
        // Current processors: extended model or family beyond the tables.
        NameCase{"current Intel by brand string", kIntel, Signature(6, 14, 0, 0, 9), 0,
                 "Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz", "Original OEM Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz"},
        NameCase{"extended model is not a table model", kIntel, Signature(6, 8, 0, 0, 1), 2, "",
                 "Original OEM Intel Pentium Pro (Unknown model)"},
        NameCase{"Prescott by brand string", kIntel, Signature(15, 3), 0, "Intel(R) Pentium(R) 4 CPU 3.00GHz",
                 "Original OEM Intel(R) Pentium(R) 4 CPU 3.00GHz"},
        NameCase{"Prescott without brand string", kIntel, Signature(15, 3), 0, "",
                 "Original OEM Intel Pentium 4 (Unknown model)"},
        NameCase{"Zen by brand string", kAmd, Signature(15, 1, 0, 8, 0), 0, "AMD Ryzen 7 1700 Eight-Core Processor",
                 "Original OEM AMD Ryzen 7 1700 Eight-Core Processor"},
        NameCase{"extended family is not family 6", kAmd, Signature(15, 4, 0, 8, 0), 0, "",
                 "Original OEM AMD (Unknown model)"}),
    CaseName<NameCase>);

// Every model the tables list has an entry of its own, not the family's
// "unknown" text, and keys the tables do not list fall back to it.
struct FamilyKeys {
  // The brand index is used for the listed models only. Some entries depend on it: family 6 model
  // 8 with the unlisted index 5 reads "core unknown model".
  const char* vendor;
  std::uint32_t family;
  std::vector<std::uint32_t> models;
  std::uint32_t brandIndex;
};

TEST(CpuNameTables, EveryListedModelHasItsOwnText) {
  const FamilyKeys families[] = {
      {kIntel, 4, {0, 1, 2, 3, 4, 5, 7, 8, 9}, 0},
      {kIntel, 5, {0, 1, 2, 3, 4, 7, 8}, 0},
      {kIntel, 6, {0, 1, 3, 5, 6, 7, 8, 10, 11}, 3},
      {kIntel, 15, {0, 1, 2}, 8},
      {kAmd, 4, {3, 7, 8, 9, 14, 15}, 0},
      {kAmd, 5, {0, 1, 2, 3, 6, 7, 8, 9, 13}, 0},
      {kAmd, 6, {1, 2, 3, 4, 6, 7}, 0},
  };
  for (const FamilyKeys& keys : families) {
    // Model 12 is in none of the lists, so it yields the family's fallback text. Type 3 adds no
    // prefix, which lets the check below expect the maker's name at the very start.
    const std::string fallback = CpuName(Processor(keys.vendor, Signature(keys.family, 12, 3), 0, ""));
    for (std::uint32_t model : keys.models) {
      const std::string name = CpuName(Processor(keys.vendor, Signature(keys.family, model, 3), keys.brandIndex, ""));
      EXPECT_NE(name, fallback) << keys.vendor << " family " << keys.family << " model " << model;
      // Searching backwards from position 0 can only match at the start, so this is a test for a
      // leading text. Making a string of the vendor compares characters and not pointers.
      EXPECT_EQ(name.rfind(std::string(keys.vendor) == kIntel ? "Intel " : "AMD ", 0), 0u) << name;
      EXPECT_EQ(name.find("Unknown"), std::string::npos) << name;
    }
  }
}

TEST(CpuNameTables, BrandIndexSelectsCeleronPentiumAndXeon) {
  // Both models give the same three names, chosen by the brand index alone.
  for (std::uint32_t model : {8u, 10u}) {
    EXPECT_EQ(CpuName(Processor(kIntel, Signature(6, model, 3), 1, "")), "Intel Celeron");
    EXPECT_EQ(CpuName(Processor(kIntel, Signature(6, model, 3), 2, "")), "Intel Pentium III");
    EXPECT_EQ(CpuName(Processor(kIntel, Signature(6, model, 3), 3, "")), "Intel Pentium III Xeon");
  }
}

TEST(CpuNameTables, NameIsCutTo127Characters) {
  // An unlisted vendor is named by its brand string, and type 3 adds no prefix, so the result is
  // the cut brand and nothing else.
  const std::string brand(200, 'x');
  EXPECT_EQ(CpuName(Processor("CentaurHauls", Signature(6, 15, 3), 0, brand.c_str())), std::string(127, 'x'));
}

TEST(CpuSignature, FieldsOfLeafOne) {
  CpuInfo info;
  // Read from the right, the hex digits are stepping 7, model 5, family E, type 3, extended model
  // B and extended family A9. The brand index keeps only the lowest four bits of the second value:
  // 0xFFFFFFF6 gives 6, not 0xF6.
  DecodeSignature(info, 0x0A9B3E57u, 0xFFFFFFF6u);
  EXPECT_EQ(info.model, 5u);
  EXPECT_EQ(info.family, 0xEu);
  EXPECT_EQ(info.type, 3u);
  EXPECT_EQ(info.extendedModel, 0xBu);
  EXPECT_EQ(info.extendedFamily, 0xA9u);
  EXPECT_EQ(info.brandIndex, 6u);
}

}  // namespace
