// Feeds arbitrary bytes to the screen-saver command-line parser as one
// zero-terminated line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/SaverCommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  const CommandLineChoice choice = ParseSaverCommandLine(line.c_str());
  const auto mode = static_cast<std::int32_t>(choice.mode);
  if (mode < 1 || mode > 4) __builtin_trap();
  if (choice.parentIsForeground && (choice.mode != RunMode::ConfigDialog || choice.parent != 0)) __builtin_trap();
  return 0;
}
