/*
 * Formats facts already gathered into lines of text and asks the system nothing itself. A missing
 * processor or OpenGL answer becomes a line asking the user to fill it in, so the report keeps its
 * order.
 */
#include "diag/SystemSummary.h"

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr std::uint64_t kBytesPerMegabyte = 1048576;

}  // namespace

std::string OpenGLBlockOf(const std::optional<OpenGLStrings>& strings) {
  if (!strings)
    return std::string("OpenGL: There was an error getting your OpenGL info, please fill this in.") + kLineEnd;
  return "GL_VENDOR:   " + strings->vendor + kLineEnd + "GL_RENDERER: " + strings->renderer + kLineEnd +
         "GL_VERSION:  " + strings->version + kLineEnd;
}

std::string SystemSummaryOf(const SystemFacts& facts) {
  std::string summary = "Windows:     " + WindowsLineOf(facts.windows) + kLineEnd;
  if (facts.processor) {
    summary += "Processor:   " + *facts.processor + kLineEnd;
  } else {
    summary += std::string("CPU:         There was an error getting your CPU info, please fill this in.") + kLineEnd;
  }
  // Whole megabytes, rounded down: 1572864 bytes give "1 MB", and a total of zero gives "0 MB".
  summary += "Memory:      " + std::to_string(facts.totalMemoryBytes / kBytesPerMegabyte) + " MB" + kLineEnd;
  // The block brings its own line ends, so none is added.
  summary += OpenGLBlockOf(facts.openGL);
  return summary;
}
