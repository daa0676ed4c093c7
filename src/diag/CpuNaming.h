#pragma once
// Names a processor from its vendor text and signature. The model tables know
// the Intel and AMD processors up to the Pentium 4 and Athlon generations;
// anything they have no exact entry for is named by the processor's own brand
// string when it has one, and by the tables' "unknown" texts otherwise.

#include <string>

#include "diag/CpuInfo.h"

// "Original OEM ", "Overdrive ", "Dual-capable " or nothing (type 3).
const char* CpuTypePrefix(std::uint32_t type);

// The family and model that the tables are keyed by: the base fields, with
// the extended family added for family 15 and the extended model above the
// base model for families 6 and 15, as the processors define them.
std::uint32_t EffectiveFamily(const CpuInfo& info);
std::uint32_t EffectiveModel(const CpuInfo& info);

// The type prefix followed by the model text, cut to 127 characters.
std::string CpuName(const CpuInfo& info);
