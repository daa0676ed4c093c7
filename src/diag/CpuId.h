#pragma once
// Processor identification for the system report: CPUID for the vendor,
// signature and brand string, and the clock measured by counting time-stamp
// ticks against the performance counter over a short sleep.

#include <cstdint>
#include <optional>
#include <string>

#include "diag/CpuInfo.h"

// Whether the CPUID instruction exists: the ID flag (bit 21) of the flags
// register can be flipped only where it does.
bool CpuidAvailable();

// Fills the identification fields and the name; the vendor text, or nothing
// (and an empty name) without CPUID.
std::optional<std::string> Identify(CpuInfo& info);

// Measures the clock over `milliseconds` of sleep, stores it in the record
// and returns it in Hz. With 0 milliseconds returns the stored value. Without
// CPUID, a time-stamp counter or a performance counter the result is 0.
// While measuring, the process runs at real-time priority bound to the first
// processor; both are restored before returning.
std::uint64_t MeasureSpeed(CpuInfo& info, std::uint32_t milliseconds);

// "name speed MHz" after a 50 ms measurement; nothing when the processor
// cannot be identified at all.
std::optional<std::string> NameAndSpeedText(CpuInfo& info);
