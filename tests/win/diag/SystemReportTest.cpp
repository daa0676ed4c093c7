// The system report and processor identification on the real machine, under
// Wine: the processor as Linux describes it, the scheduling put back after
// the speed measurement, and the report of a separate program under the
// Windows versions that Wine's per-program setting makes it pretend to be.
#include <windows.h>

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "COMMON/GLContext.h"
#include "diag/CpuId.h"
#include "diag/SystemReport.h"
#include "support/win/DriverInput.h"
#include "support/win/ProgramProcess.h"
#include "support/win/SavedRegistryValue.h"
#include "support/win/TempPath.h"
#include "support/win/TestWindow.h"

namespace {

std::string g_probe;  // Windows path of system_report_probe.exe

// A "name : value" line of the Linux processor description, for processor 0.
std::string CpuInfoField(const std::string& field) {
  // Wine maps drive Z: to the Unix root by default, so this opens /proc/cpuinfo.
  std::ifstream cpuinfo("Z:\\proc\\cpuinfo");
  std::string line;
  while (std::getline(cpuinfo, line)) {
    // Compares the start of the line only, so the field needs its full name: "model" would also
    // match "model name". The first match wins, which is processor 0.
    if (line.rfind(field, 0) != 0) continue;
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    // In "vendor_id", a tab, then ": GenuineIntel", the colon is at 10 and the value starts at 12.
    const auto first = line.find_first_not_of(" \t", colon + 1);
    return first == std::string::npos ? std::string() : line.substr(first);
  }
  // A missing field and an unreadable file both end here with an empty string.
  return {};
}

TEST(CpuId, NamesTheMachinesProcessorByItsVendorAndBrand) {
  ASSERT_TRUE(CpuidAvailable());
  CpuInfo info;
  const auto vendor = Identify(info);
  ASSERT_TRUE(vendor.has_value());
  EXPECT_EQ(*vendor, CpuInfoField("vendor_id"));
  const std::string brand = CpuInfoField("model name");
  // An empty brand would be found in any name, so the search below would pass without checking
  // anything.
  ASSERT_FALSE(brand.empty());
  EXPECT_NE(info.name.find(brand), std::string::npos) << info.name << " / " << brand;

  const auto text = NameAndSpeedText(info);
  ASSERT_TRUE(text.has_value());
  unsigned megahertz = 0;
  // The text must start with the processor's name; what follows it is taken as the speed, such as
  // " 3600 MHz".
  const std::string speed = text->substr(info.name.size());
  ASSERT_EQ(std::sscanf(speed.c_str(), " %u MHz", &megahertz), 1) << *text;
  EXPECT_GT(megahertz, 200u) << *text;
  EXPECT_LT(megahertz, 10000u) << *text;
  // sscanf returns 1 as soon as the number is read, whether or not "MHz" follows, so the ending is
  // checked here: the last four characters must be " MHz".
  EXPECT_EQ(text->rfind(" MHz"), text->size() - 4);
}

TEST(CpuId, SpeedMeasurementPutsTheSchedulingBack) {
  const HANDLE process = GetCurrentProcess();
  const HANDLE thread = GetCurrentThread();
  DWORD_PTR processMask = 0;
  DWORD_PTR systemMask = 0;
  ASSERT_TRUE(GetProcessAffinityMask(process, &processMask, &systemMask));
  // A mask other than the first processor alone, where the machine has more.
  const DWORD_PTR testMask = (systemMask & 2) ? 2 : systemMask;
  // With a system mask of 0xF the test mask is 2, the second processor alone; with a system mask
  // of 1 it stays 1.
  ASSERT_TRUE(SetProcessAffinityMask(process, testMask));
  // Both priorities are moved off normal, so a measurement that simply set them to normal
  // afterwards would be noticed.
  ASSERT_TRUE(SetPriorityClass(process, BELOW_NORMAL_PRIORITY_CLASS));
  ASSERT_TRUE(SetThreadPriority(thread, THREAD_PRIORITY_LOWEST));

  CpuInfo info;
  const std::uint64_t frequency = MeasureSpeed(info, 20);
  EXPECT_GT(frequency, 0u);
  EXPECT_EQ(info.frequency, frequency);
  // With a frequency already stored, a zero argument must give that value back exactly; a fresh
  // measurement would hardly hit the same number.
  EXPECT_EQ(MeasureSpeed(info, 0), frequency);

  DWORD_PTR afterMask = 0;
  ASSERT_TRUE(GetProcessAffinityMask(process, &afterMask, &systemMask));
  EXPECT_EQ(afterMask, testMask);
  EXPECT_EQ(GetPriorityClass(process), static_cast<DWORD>(BELOW_NORMAL_PRIORITY_CLASS));
  EXPECT_EQ(GetThreadPriority(thread), THREAD_PRIORITY_LOWEST);

  // Later tests run in this same process, so they should not inherit the narrowed mask or the low
  // priorities.
  SetProcessAffinityMask(process, processMask);
  SetPriorityClass(process, NORMAL_PRIORITY_CLASS);
  SetThreadPriority(thread, THREAD_PRIORITY_NORMAL);
}

TEST(OpenGLSummary, NamesMesasDriverAsItsContextReportsIt) {
  // The expected strings come from a separate window, because creating a context gives its window
  // a pixel format and the window asked below must have none.
  TestWindow reference("gl strings reference", 32, 32, false);
  HGLRC context = nullptr;
  ASSERT_TRUE(CreateGLContext(reference.Dc(), &context));
  // Copied into strings while the context exists, since the pointers from glGetString belong to
  // OpenGL and need not outlive it.
  const std::string vendor = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
  const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  DeleteGLContext(reference.Dc(), context);
  EXPECT_NE(renderer.find("llvmpipe"), std::string::npos) << renderer;

  // Asked twice, as by two clicks on the support button: the asking window
  // keeps no pixel format, which it could take only once.
  TestWindow window("gl summary", 32, 32, false);
  for (int ask = 0; ask < 2; ++ask) {
    EXPECT_EQ(OpenGLSummary(window.Window()),
              "GL_VENDOR:   " + vendor + "\r\nGL_RENDERER: " + renderer + "\r\nGL_VERSION:  " + version + "\r\n");
    EXPECT_EQ(wglGetCurrentContext(), nullptr) << "the temporary context is left current";
    EXPECT_EQ(GetPixelFormat(window.Dc()), 0) << "the asking window took a pixel format";
  }
}

TEST(OpenGLSummary, ErrorLineWithoutAWindow) {
  EXPECT_EQ(OpenGLSummary(nullptr), "OpenGL: There was an error getting your OpenGL info, please fill this in.\r\n");
}

// One registry text for the time of a test, put back (or removed) afterwards.
class ScopedRegistryText {
 public:
  ScopedRegistryText(HKEY root, const std::string& path, const char* name, const char* value)
      : saved_(root, path, name) {
    // Members are initialised before the constructor's body, so saved_ has the old value by now;
    // in the other order the test's own text would be put back.
    WriteRegistryText(root, path.c_str(), name, value);
  }

 private:
  SavedRegistryValue saved_;
};

// Runs the probe under one pretended version and returns its report. The setting is filed under
// the probe's program name, so this test process keeps its own version, and it stays in place
// until the function returns, after the probe has ended.
std::string ProbeReport(const char* wineVersion) {
  const ScopedRegistryText version(HKEY_CURRENT_USER, "Software\\Wine\\AppDefaults\\system_report_probe.exe", "Version",
                                   wineVersion);
  const std::string output = ProcessTempPath("report", ".txt");
  // Removes a leftover first, so a probe that writes nothing gives an empty report and not an old
  // one.
  DeleteFileA(output.c_str());
  {
    const ProgramProcess probe(g_probe, "\"" + output + "\"");
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return a string.
    EXPECT_TRUE(probe.WaitForExit(60000)) << "the probe did not end";
  }
  std::ifstream file(output, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  // Windows would refuse to delete the file while this stream still holds it open.
  file.close();
  DeleteFileA(output.c_str());
  return text.str();
}

struct VersionCase {
  const char* wineVersion;  // Wine's name for the version it pretends to be
  const char* firstLine;    // start of the report's first line
};

TEST(SystemReport, NamesTheWindowsVersionTheSystemReports) {
  // The Windows 10 text stops after "10.0.1", so the rest of the build number may vary. The 8.1
  // line has a space before its end, where the others name a service pack.
  const VersionCase cases[] = {
      {"winxp", "Windows:     Windows XP 5.1.2600 Service Pack 3\r\n"},
      {"win7", "Windows:     Windows 7 6.1.7601 Service Pack 1\r\n"},
      {"win81", "Windows:     Windows 8.1 6.3.9600 \r\n"},
      {"win10", "Windows:     Windows 10 10.0.1"},
  };
  for (const VersionCase& c : cases) {
    const std::string report = ProbeReport(c.wineVersion);
    // rfind from position 0 can match only at the very start, so this asks whether the report
    // begins with the text.
    EXPECT_EQ(report.rfind(c.firstLine, 0), 0u) << c.wineVersion << ":\n" << report;
  }
}

TEST(SystemReport, HasEveryLineOfThisMachine) {
  const std::string report = ProbeReport("win10");
  CpuInfo info;
  Identify(info);
  MEMORYSTATUSEX memory{};
  // GlobalMemoryStatusEx fails unless the size is set before the call.
  memory.dwLength = sizeof memory;
  GlobalMemoryStatusEx(&memory);
  EXPECT_NE(report.find("\r\nProcessor:   " + info.name + " "), std::string::npos) << report;
  // Whole megabytes, rounded down: 8589934592 bytes give 8192. The line break in front ties the
  // match to the start of a line.
  EXPECT_NE(report.find("\r\nMemory:      " + std::to_string(memory.ullTotalPhys / 1048576) + " MB\r\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("\r\nGL_VENDOR:   "), std::string::npos) << report;
  EXPECT_NE(report.find("\r\nGL_RENDERER: llvmpipe"), std::string::npos) << report;
  EXPECT_NE(report.find("\r\nGL_VERSION:  "), std::string::npos) << report;
}

TEST(SystemReport, ServerEditionFromTheProductType) {
  // The version is 6.1.7601 here as in the "win7" row above, so this value alone must turn Windows
  // 7 into Server 2008 R2. It is held until the test ends, past the probe's run.
  const ScopedRegistryText productType(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\ProductOptions",
                                       "ProductType", "ServerNT");
  const std::string report = ProbeReport("win7");
  EXPECT_EQ(report.rfind("Windows:     Windows Server 2008 R2 6.1.7601 Service Pack 1\r\n", 0), 0u) << report;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Counted after InitGoogleTest has removed its own flags, which leaves the program name and the
  // probe's path.
  if (argc != 2) {
    std::fprintf(stderr, "usage: system_report_test PROBE\n");
    return 2;
  }
  g_probe = WindowsPath(argv[1]);
  return RUN_ALL_TESTS();
}
