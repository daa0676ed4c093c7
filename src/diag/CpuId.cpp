/*
 * Reads the processor's identity through CPUID and measures its clock. NameAndSpeedText drives
 * both: MeasureSpeed stores the frequency in the caller's record, Identify fills in the vendor,
 * signature and brand, and CpuName then builds the name from those fields. Both check
 * CpuidAvailable before executing CPUID, because the instruction faults on a processor without it.
 */
#include "diag/CpuId.h"

#include <windows.h>

#include <cpuid.h>
#include <x86intrin.h>

#include <cstdio>
#include <cstring>

#include "diag/CpuNaming.h"

namespace {

constexpr std::uint32_t kIdFlag = 0x200000;           // EFLAGS bit 21
constexpr std::uint32_t kTimeStampCounter = 1u << 4;  // leaf 1 EDX
constexpr std::uint32_t kExtendedLeaves = 0x80000000u;
constexpr std::uint32_t kFirstBrandLeaf = 0x80000002u;
constexpr std::uint32_t kLastBrandLeaf = 0x80000004u;
constexpr std::uint32_t kSpeedMeasureMilliseconds = 50;

struct Registers {
  std::uint32_t eax = 0, ebx = 0, ecx = 0, edx = 0;
};

Registers Cpuid(std::uint32_t leaf) {
  Registers r;
  __cpuid(leaf, r.eax, r.ebx, r.ecx, r.edx);
  return r;
}

// Copies the bytes in memory order, lowest first, which is how CPUID packs its texts: 0x756E6547
// becomes "Genu".
void AppendRegister(std::string& text, std::uint32_t value) {
  char bytes[4];
  std::memcpy(bytes, &value, sizeof bytes);
  text.append(bytes, sizeof bytes);
}

// The 48-byte brand string of the extended leaves, without its padding
// blanks and terminator; empty when the processor has none.
std::string BrandString() {
  // Leaf 0x80000000 returns the highest extended leaf in EAX; all three brand leaves must exist,
  // as each gives 16 of the 48 bytes.
  if (Cpuid(kExtendedLeaves).eax < kLastBrandLeaf) return {};
  std::string brand;
  for (std::uint32_t leaf = kFirstBrandLeaf; leaf <= kLastBrandLeaf; ++leaf) {
    const Registers r = Cpuid(leaf);
    for (std::uint32_t value : {r.eax, r.ebx, r.ecx, r.edx}) AppendRegister(brand, value);
  }
  // Cuts at the first zero byte. If all 48 bytes are used, the string's own terminator stops
  // strlen.
  brand.resize(std::strlen(brand.c_str()));
  const auto first = brand.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return brand.substr(first, brand.find_last_not_of(' ') - first + 1);
}

// The process's and thread's scheduling, changed for the measurement and put
// back in reverse order (affinity, thread priority, priority class).
class RaisedPriority {
 public:
  // The old values are read before anything is changed. The handles must stay declared ahead of
  // the saved values, since members are initialised in declaration order and the later ones use
  // them.
  RaisedPriority()
      : process_(GetCurrentProcess()),
        thread_(GetCurrentThread()),
        priorityClass_(GetPriorityClass(process_)),
        threadPriority_(GetThreadPriority(thread_)) {
    hasAffinity_ = GetProcessAffinityMask(process_, &processAffinity_, &systemAffinity_) != 0;
    SetPriorityClass(process_, REALTIME_PRIORITY_CLASS);
    SetThreadPriority(thread_, THREAD_PRIORITY_TIME_CRITICAL);
    // Mask 1 is the first processor. It keeps both time-stamp readings on one processor's counter,
    // even if the thread is moved after the sleep.
    SetProcessAffinityMask(process_, 1);
  }
  ~RaisedPriority() {
    if (hasAffinity_) SetProcessAffinityMask(process_, processAffinity_);
    SetThreadPriority(thread_, threadPriority_);
    if (priorityClass_ != 0) SetPriorityClass(process_, priorityClass_);
  }
  // A copy would restore the settings a second time, possibly in the middle of a measurement.
  RaisedPriority(const RaisedPriority&) = delete;
  RaisedPriority& operator=(const RaisedPriority&) = delete;

 private:
  HANDLE process_;
  HANDLE thread_;
  DWORD priorityClass_;
  int threadPriority_;
  DWORD_PTR processAffinity_ = 0;
  DWORD_PTR systemAffinity_ = 0;
  bool hasAffinity_ = false;
};

struct CounterReading {
  std::int64_t performance = 0;
  std::uint64_t timeStamp = 0;
};

// The two counters are read back to back and in the same order at both ends, so the small gap
// between them largely cancels out in the differences.
CounterReading ReadCounters() {
  CounterReading reading;
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  reading.performance = now.QuadPart;
  reading.timeStamp = __rdtsc();
  return reading;
}

}  // namespace

bool CpuidAvailable() {
#if defined(__i386__)
  std::uint32_t original = 0;
  std::uint32_t flipped = 0;
  // Saves the flags, writes them back with the ID bit inverted, reads them again and finally
  // restores the saved ones. The operands must be registers: the pushes move the stack pointer,
  // which would shift a stack-relative operand.
  __asm__ volatile(
      "pushfl\n\t"
      "popl %0\n\t"
      "movl %0, %1\n\t"
      "xorl %2, %1\n\t"
      "pushl %1\n\t"
      "popfl\n\t"
      "pushfl\n\t"
      "popl %1\n\t"
      "pushl %0\n\t"
      "popfl"
      : "=&r"(original), "=&r"(flipped)
      : "i"(kIdFlag)
      : "cc");
  return ((original ^ flipped) & kIdFlag) != 0;
#else
  return true;  // every 64-bit x86 processor has CPUID
#endif
}

std::optional<std::string> Identify(CpuInfo& info) {
  if (!CpuidAvailable()) return std::nullopt;
  const Registers vendor = Cpuid(0);
  info.vendor.clear();
  // The vendor text lies in EBX, EDX, ECX, in that order: "Genu", "ineI", "ntel".
  for (std::uint32_t value : {vendor.ebx, vendor.edx, vendor.ecx}) AppendRegister(info.vendor, value);
  const Registers signature = Cpuid(1);
  DecodeSignature(info, signature.eax, signature.ebx);
  info.brand = BrandString();
  // Must come last, as CpuName reads the vendor, signature and brand set above.
  info.name = CpuName(info);
  return info.vendor;
}

std::uint64_t MeasureSpeed(CpuInfo& info, std::uint32_t milliseconds) {
  if (milliseconds == 0) return info.frequency;
  if (!CpuidAvailable() || (Cpuid(1).edx & kTimeStampCounter) == 0) return 0;
  LARGE_INTEGER counterFrequency;
  if (!QueryPerformanceFrequency(&counterFrequency) || counterFrequency.QuadPart <= 0) return 0;

  CounterReading start;
  CounterReading end;
  {
    const RaisedPriority raised;
    Cpuid(0);  // serialises, so no earlier instruction is still in flight
    start = ReadCounters();
    Sleep(milliseconds);
    end = ReadCounters();
  }
  // The time is taken from the performance counter, not from the requested sleep, which may
  // overrun. With 10,000,000 counts per second, 500,000 counts are 0.05 s; 150,000,000 ticks in
  // that time give 3,000,000,000 Hz.
  const long double seconds = static_cast<long double>(end.performance - start.performance) /
                              static_cast<long double>(counterFrequency.QuadPart);
  if (seconds <= 0) return 0;
  info.frequency = static_cast<std::uint64_t>(static_cast<long double>(end.timeStamp - start.timeStamp) / seconds);
  return info.frequency;
}

std::optional<std::string> NameAndSpeedText(CpuInfo& info) {
  // The result is not checked: after a failed measurement the record keeps its earlier frequency,
  // and a new record prints "0 MHz".
  MeasureSpeed(info, kSpeedMeasureMilliseconds);
  if (!Identify(info)) return std::nullopt;
  // A name has at most 127 characters, which leaves 32 for the speed and one byte for the
  // terminator.
  char text[kCpuNameCapacity + 32];
  std::snprintf(text, sizeof text, "%s %.0f MHz", info.name.c_str(), static_cast<double>(info.frequency) / 1e6);
  return std::string(text);
}
