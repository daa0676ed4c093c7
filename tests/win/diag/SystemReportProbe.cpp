// Writes this machine's system report, made for a hidden window of its own,
// into the file named by its one argument. Started by the report test under
// the Windows versions that Wine can pretend to be.
#include <windows.h>

#include <cstdio>
#include <string>

#include "diag/SystemReport.h"
#include "support/win/TestWindow.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const TestWindow window("system report probe", 32, 32, false);
  const std::string report = SystemSummaryText(window.Window());
  FILE* file = std::fopen(argv[1], "wb");
  if (!file) return 1;
  std::fwrite(report.data(), 1, report.size(), file);
  std::fclose(file);
  return 0;
}
