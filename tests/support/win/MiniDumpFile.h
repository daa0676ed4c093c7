#pragma once
// Reads back what a test needs of a minidump file: the signature, and the
// exception stream's thread and exception code (no debug-help library: the
// layout is fixed by the format).

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct MiniDumpSummary {
  bool readable = false;
  bool signatureOk = false;   // "MDMP"
  bool hasException = false;  // an exception stream is present
  std::uint32_t threadId = 0;
  std::uint32_t exceptionCode = 0;
};

inline std::uint32_t DumpWord(const std::vector<char>& bytes, std::size_t at) {
  std::uint32_t value = 0;
  if (at + 4 <= bytes.size()) std::memcpy(&value, bytes.data() + at, 4);
  return value;
}

inline MiniDumpSummary ReadMiniDump(const std::wstring& path) {
  MiniDumpSummary summary;
  std::ifstream file(path.c_str(), std::ios::binary);
  if (!file) return summary;
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  summary.readable = true;
  constexpr std::uint32_t kSignature = 0x504D444D;  // "MDMP" read little-endian
  constexpr std::uint32_t kExceptionStream = 6;
  summary.signatureOk = DumpWord(bytes, 0) == kSignature;
  const std::uint32_t streams = DumpWord(bytes, 8);
  const std::uint32_t directory = DumpWord(bytes, 12);
  for (std::uint32_t i = 0; i < streams && i < 1000; ++i) {
    const std::size_t entry = directory + std::size_t{i} * 12;
    if (DumpWord(bytes, entry) != kExceptionStream) continue;
    const std::uint32_t rva = DumpWord(bytes, entry + 8);
    summary.hasException = true;
    summary.threadId = DumpWord(bytes, rva);
    summary.exceptionCode = DumpWord(bytes, rva + 8);  // after the thread id and an alignment word
  }
  return summary;
}
