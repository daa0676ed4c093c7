#pragma once
// What the processor says about itself, gathered for one system report: the
// identification fields of CPUID leaves 0 and 1, the brand string of the
// extended leaves, the name built from them and the measured clock.

#include <cstdint>
#include <string>

inline constexpr std::size_t kCpuNameCapacity = 128;  // 127 characters and the terminator

struct CpuInfo {
  std::uint64_t frequency = 0;       // measured clock in Hz; 0 = not measured
  std::string name;                  // type prefix and model text, at most 127 characters
  std::string vendor;                // leaf 0 vendor text, 12 characters
  std::string brand;                 // extended leaves' brand string, trimmed; empty when absent
  std::uint32_t model = 0;           // leaf 1 EAX bits 4-7
  std::uint32_t family = 0;          // leaf 1 EAX bits 8-11
  std::uint32_t type = 0;            // leaf 1 EAX bits 12-13
  std::uint32_t extendedModel = 0;   // leaf 1 EAX bits 16-19
  std::uint32_t extendedFamily = 0;  // leaf 1 EAX bits 20-27
  std::uint32_t brandIndex = 0;      // leaf 1 EBX bits 0-3
};

// Fills the signature fields from leaf 1's EAX and EBX.
void DecodeSignature(CpuInfo& info, std::uint32_t eax, std::uint32_t ebx);
