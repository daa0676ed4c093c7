/*
 * Checks the whole text of the system summary, line ends and label padding included, for one set
 * of facts. A helper fills in a complete Windows 2000 server, and the second test takes facts away
 * from it to see the error lines.
 */
#include "diag/SystemSummary.h"

#include <gtest/gtest.h>

namespace {

SystemFacts NtServerFacts() {
  SystemFacts facts;
  facts.windows.known = true;
  facts.windows.platform = WindowsPlatform::NT;
  facts.windows.major = 5;
  facts.windows.minor = 0;
  facts.windows.build = 2195;
  facts.windows.servicePack = "Service Pack 4";
  facts.windows.server = true;
  facts.processor = "Original OEM Intel Pentium III 863 MHz";
  // One byte short of 513 MB, so the expected 512 MB shows that the division rounds down.
  facts.totalMemoryBytes = 512ull * 1048576 + 1048575;
  facts.openGL = OpenGLStrings{"Mesa", "llvmpipe (LLVM 15.0.6, 256 bits)", "4.5 (Compatibility Profile) Mesa 22.3.6"};
  return facts;
}

TEST(SystemSummary, FourPartsWithPaddedLabels) {
  EXPECT_EQ(SystemSummaryOf(NtServerFacts()),
            "Windows:     Windows 2000 Server 5.0.2195 Service Pack 4\r\n"
            "Processor:   Original OEM Intel Pentium III 863 MHz\r\n"
            "Memory:      512 MB\r\n"
            "GL_VENDOR:   Mesa\r\n"
            "GL_RENDERER: llvmpipe (LLVM 15.0.6, 256 bits)\r\n"
            "GL_VERSION:  4.5 (Compatibility Profile) Mesa 22.3.6\r\n");
}

TEST(SystemSummary, ErrorLinesReplaceWhatIsUnknown) {
  SystemFacts facts = NtServerFacts();
  facts.processor.reset();
  // Without the OpenGL strings the three GL_ lines give way to a single one, whose label is not
  // padded to the column of the others.
  facts.openGL.reset();
  // 6 * 1024 = 6144 MB; a byte count squeezed into 32 bits would come out as 2048 MB.
  facts.totalMemoryBytes = 6ull * 1024 * 1048576;  // more than 32 bits of bytes
  EXPECT_EQ(SystemSummaryOf(facts),
            "Windows:     Windows 2000 Server 5.0.2195 Service Pack 4\r\n"
            "CPU:         There was an error getting your CPU info, please fill this in.\r\n"
            "Memory:      6144 MB\r\n"
            "OpenGL: There was an error getting your OpenGL info, please fill this in.\r\n");
}

}  // namespace
