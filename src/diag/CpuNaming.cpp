/*
 * Turns the raw CPUID fields into a readable processor name. DecodeSignature splits the leaf 1
 * registers, EffectiveFamily and EffectiveModel combine base and extended fields into table keys,
 * and CpuName picks a table by vendor and scans it for the first matching row. A row marked Exact
 * supplies its own text, while a Fallback row gives way to the processor's brand string if there
 * is one. The signature, vendor and brand must therefore be in the record before CpuName is
 * called.
 */
#include "diag/CpuNaming.h"

#include <cstring>

namespace {

// Negative, so it cannot be confused with a real family, model or brand index, all of which are
// unsigned bit fields.
constexpr int kAny = -1;

// Whether an entry names the processor for certain, or only says that the
// family or model is beyond what the table knows.
enum class Match { Exact, Fallback };

// One row of a table. The three keys must all match; the match kind then decides whether the text
// may be replaced by the brand string. A new row for a known processor needs Exact, or its text is
// hidden wherever a brand string exists.
struct ModelEntry {
  int family;      // effective family, or kAny
  int model;       // effective model, or kAny
  int brandIndex;  // leaf 1 brand index, or kAny
  const char* text;
  Match match;
};

// "µm" with the micro sign of the ANSI code page.
#define DRZ_MICRON "\xB5m"

// Looked up from the top: the first entry whose keys all match names the
// processor, so narrower entries come before the wider ones of their family.
constexpr ModelEntry kIntelModels[] = {
    {3, kAny, kAny, "Intel i386", Match::Exact},

    {4, 0, kAny, "Intel i486 DX-25/33", Match::Exact},
    {4, 1, kAny, "Intel i486 DX-50", Match::Exact},
    {4, 2, kAny, "Intel i486 SX", Match::Exact},
    {4, 3, kAny, "Intel i486 DX2 with i487 numeric coprocessor", Match::Exact},
    {4, 4, kAny, "Intel i486 SL", Match::Exact},
    {4, 5, kAny, "Intel i486 SX2", Match::Exact},
    {4, 7, kAny, "Intel i486 write-back enhanced DX2", Match::Exact},
    {4, 8, kAny, "Intel i486 DX4", Match::Exact},
    {4, 9, kAny, "Intel i486 DX4", Match::Exact},
    {4, kAny, kAny, "Intel i486 (Unknown model)", Match::Fallback},

    {5, 0, kAny, "Intel Pentium 60/66 A-step", Match::Exact},
    {5, 1, kAny, "Intel Pentium 60/66 (P5 core)", Match::Exact},
    {5, 2, kAny, "Intel Pentium 75-200 (P54C core)", Match::Exact},
    {5, 3, kAny, "Intel Pentium Overdrive for i486 systems (P24T core)", Match::Exact},
    {5, 4, kAny, "Intel Pentium MMX (P55C core)", Match::Exact},
    {5, 7, kAny, "Intel Pentium 75-200 0.35" DRZ_MICRON " (P54CS core)", Match::Exact},
    {5, 8, kAny, "Intel Pentium MMX 0.25" DRZ_MICRON " (P55C core)", Match::Exact},
    {5, kAny, kAny, "Intel Pentium (Unknown P5-model)", Match::Fallback},

    {6, 0, kAny, "Intel Pentium Pro A-step", Match::Exact},
    {6, 1, kAny, "Intel Pentium Pro", Match::Exact},
    {6, 3, kAny, "Intel Pentium II (Klamath core)", Match::Exact},
    {6, 5, kAny, "Intel Pentium II (Deschutes core)", Match::Exact},
    {6, 6, kAny, "Intel Celeron (Mendocino core)", Match::Exact},
    {6, 7, kAny, "Intel Pentium III (Katmai core)", Match::Exact},
    {6, 8, 1, "Intel Celeron", Match::Exact},
    {6, 8, 2, "Intel Pentium III", Match::Exact},
    {6, 8, 3, "Intel Pentium III Xeon", Match::Exact},
    {6, 8, kAny, "Intel Pentium III core unknown model,", Match::Fallback},
    {6, 10, 1, "Intel Celeron", Match::Exact},
    {6, 10, 2, "Intel Pentium III", Match::Exact},
    {6, 10, 3, "Intel Pentium III Xeon", Match::Exact},
    {6, 10, kAny, "Intel Pentium III core unknown model", Match::Fallback},
    {6, 11, 3, "Intel Celeron (Tualatin core) 0.13" DRZ_MICRON, Match::Exact},
    {6, 11, 4, "Intel Pentium III Tualatin core 0.13" DRZ_MICRON, Match::Exact},
    {6, 11, 7, "Intel Mobile Celeron (Tualatin core) 0.13" DRZ_MICRON, Match::Exact},
    {6, 11, kAny, "Intel Pentium III Tualatin core unknown model", Match::Fallback},
    {6, kAny, kAny, "Intel Pentium Pro (Unknown model)", Match::Fallback},

    {15, 0, 8, "Intel Pentium 4 Willamette (A-Step)", Match::Exact},
    {15, 0, kAny, "Intel Pentium 4 Willamette Xeon (A-Step)", Match::Exact},
    {15, 1, 8, "Intel Pentium 4 Willamette", Match::Exact},
    {15, 1, kAny, "Intel Pentium 4 Willamette Xeon", Match::Exact},
    {15, 2, 9, "Intel Pentium 4 Northwood", Match::Exact},
    {15, 2, 10, "Intel Pentium 4 Northwood", Match::Exact},
    {15, 2, kAny, "Intel Pentium 4 Northwood Xeon", Match::Exact},
    {15, kAny, kAny, "Intel Pentium 4 (Unknown model)", Match::Fallback},

    {kAny, kAny, kAny, "Intel (Unknown model)", Match::Fallback},
};

// No row here uses the brand index, so CpuName passes 0 for it. As in the Intel table, each
// family's Fallback row follows its Exact rows, and the last row accepts everything.
constexpr ModelEntry kAmdModels[] = {
    {4, 3, kAny, "AMD 80486 DX2", Match::Exact},
    {4, 7, kAny, "AMD 80486 write-back enhanced DX2", Match::Exact},
    {4, 8, kAny, "AMD 80486 DX4", Match::Exact},
    {4, 9, kAny, "AMD 80486 write-back enhanced DX4", Match::Exact},
    {4, 14, kAny, "AMD 5x86", Match::Exact},
    {4, 15, kAny, "AMD 5x86 write-back enhanced", Match::Exact},
    {4, kAny, kAny, "AMD 80486 or 5x86 (Unknown model)", Match::Fallback},

    {5, 0, kAny, "AMD K5 SSA5 (PR75, PR90, PR100)", Match::Exact},
    {5, 1, kAny, "AMD K5 5k86 (PR120, PR133)", Match::Exact},
    {5, 2, kAny, "AMD K5 5k86 (PR166)", Match::Exact},
    {5, 3, kAny, "AMD K5 5k86 (PR200)", Match::Exact},
    {5, 6, kAny, "AMD K6 0.30 " DRZ_MICRON, Match::Exact},
    {5, 7, kAny, "AMD K6 0.25 " DRZ_MICRON, Match::Exact},
    {5, 8, kAny, "AMD K6-2", Match::Exact},
    {5, 9, kAny, "AMD K6-III", Match::Exact},
    {5, 13, kAny, "AMD K6-2+ or K6-III+ 0.18 " DRZ_MICRON, Match::Exact},
    {5, kAny, kAny, "AMD K5 or K6 (Unknown model)", Match::Fallback},

    {6, 1, kAny, "AMD Athlon 0.25 " DRZ_MICRON, Match::Exact},
    {6, 2, kAny, "AMD Athlon 0.18 " DRZ_MICRON, Match::Exact},
    {6, 3, kAny, "AMD Duron (Spitfire core)", Match::Exact},
    {6, 4, kAny, "AMD Athlon (Thunderbird core)", Match::Exact},
    {6, 6, kAny, "AMD Athlon (Palomino core)", Match::Exact},
    {6, 7, kAny, "AMD Mobile Duron (Morgan core)", Match::Exact},
    {6, kAny, kAny, "AMD K7 (Unknown model)", Match::Fallback},

    {kAny, kAny, kAny, "AMD (Unknown model)", Match::Fallback},
};

#undef DRZ_MICRON

// The wildcard is tested before the cast, which would turn -1 into 0xFFFFFFFF and match nothing.
bool Matches(int key, std::uint32_t value) { return key == kAny || static_cast<std::uint32_t>(key) == value; }

// The table is taken by reference to keep its length, so a row can be added without updating a
// count. The returned reference stays valid because the tables are static.
template <std::size_t Count>
const ModelEntry& LookUp(const ModelEntry (&table)[Count], std::uint32_t family, std::uint32_t model,
                         std::uint32_t brandIndex) {
  for (const ModelEntry& entry : table) {
    if (Matches(entry.family, family) && Matches(entry.model, model) && Matches(entry.brandIndex, brandIndex)) {
      return entry;
    }
  }
  // Both tables end in a row of wildcards, so the loop has already returned by now. A table
  // without such a row would get its last entry here, whether it fits or not.
  return table[Count - 1];
}

// The table's text, or the brand string where the table only has a fallback.
std::string ModelText(const ModelEntry& entry, const std::string& brand) {
  // An Exact text wins even when a brand string exists. A Fallback text remains the answer for
  // processors that have no brand string.
  if (entry.match == Match::Fallback && !brand.empty()) return brand;
  return entry.text;
}

// Compares only the prefix length. A vendor text that is shorter or empty does not match, so an
// unfilled record ends up in the branch for other makers.
bool VendorIs(const std::string& vendor, const char* prefix) {
  return vendor.compare(0, std::strlen(prefix), prefix) == 0;
}

}  // namespace

// Bits 0-3 of EAX, the stepping, are dropped. For example, EAX 0x00000F29 gives model 2, family 15
// and type 0, with both extended fields 0; with brand index 9 that leads to "Intel Pentium 4
// Northwood".
void DecodeSignature(CpuInfo& info, std::uint32_t eax, std::uint32_t ebx) {
  info.model = (eax >> 4) & 0xFu;
  info.family = (eax >> 8) & 0xFu;
  info.type = (eax >> 12) & 0x3u;
  info.extendedModel = (eax >> 16) & 0xFu;
  info.extendedFamily = (eax >> 20) & 0xFFu;
  info.brandIndex = ebx & 0xFu;
}

// Each non-empty prefix ends in a blank so that the model text can be appended directly. The
// result is never null.
const char* CpuTypePrefix(std::uint32_t type) {
  switch (type) {
    case 0: return "Original OEM ";
    case 1: return "Overdrive ";
    case 2: return "Dual-capable ";
    default: return "";
  }
}

std::uint32_t EffectiveFamily(const CpuInfo& info) {
  // The base field holds 15 at most, so higher families carry the rest in the extended field: base
  // 15 and extended 8 make family 23. For other base values the extended field is ignored.
  return info.family == 15 ? info.family + info.extendedFamily : info.family;
}

std::uint32_t EffectiveModel(const CpuInfo& info) {
  // The extended model forms the upper four bits. EAX 0x000306C3 has family 6, model 12 and
  // extended model 3, so the result is 3 * 16 + 12 = 60. No Intel row lists model 60, so the
  // family 6 Fallback row is chosen and the brand string is used if present.
  return (info.family == 6 || info.family == 15) ? (info.extendedModel << 4) + info.model : info.model;
}

std::string CpuName(const CpuInfo& info) {
  const std::uint32_t family = EffectiveFamily(info);
  const std::uint32_t model = EffectiveModel(info);
  std::string name;
  // Four characters, the first register of the vendor text, are enough to choose the table.
  if (VendorIs(info.vendor, "Genu")) {
    name = CpuTypePrefix(info.type) + ModelText(LookUp(kIntelModels, family, model, info.brandIndex), info.brand);
  } else if (VendorIs(info.vendor, "Auth")) {
    name = CpuTypePrefix(info.type) + ModelText(LookUp(kAmdModels, family, model, 0), info.brand);
  } else {
    // No table for other makers: their own brand string, when they give one.
    name = info.brand.empty() ? "Unknown" : CpuTypePrefix(info.type) + info.brand;
  }
  // Keeps the limit that NameAndSpeedText sizes its buffer by. Table texts are far shorter, and a
  // 48-byte brand string with its prefix also fits, so this matters only for records filled in
  // some other way.
  if (name.size() > kCpuNameCapacity - 1) name.resize(kCpuNameCapacity - 1);
  return name;
}
