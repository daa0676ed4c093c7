#pragma once
// The short plain-text description of a machine that goes into a support
// e-mail: Windows version, processor, memory and the OpenGL driver, one
// "label: value" line each, every line ending in CR LF. Anything that could
// not be found out is replaced by a line asking the user to fill it in.

#include <cstdint>
#include <optional>
#include <string>

#include "diag/WindowsVersion.h"

// The three driver strings of an OpenGL context.
struct OpenGLStrings {
  std::string vendor;
  std::string renderer;
  std::string version;
};

struct SystemFacts {
  WindowsVersion windows;
  std::optional<std::string> processor;  // name and speed; nothing when unidentified
  std::uint64_t totalMemoryBytes = 0;
  std::optional<OpenGLStrings> openGL;  // nothing when no context could be had
};

// The OpenGL block: three lines, or the one error line.
std::string OpenGLBlockOf(const std::optional<OpenGLStrings>& strings);

std::string SystemSummaryOf(const SystemFacts& facts);
