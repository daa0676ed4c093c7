// Starts the real drizsave.scr with the command lines of run modes that must
// end by themselves, and checks that each ends promptly, successfully and
// without ever showing a window.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "support/CaseName.h"
#include "support/win/DriverInput.h"
#include "support/win/ProcessWindows.h"
#include "support/win/ProgramProcess.h"

namespace {

std::string g_saverPath;  // Windows path of drizsave.scr, from the command line

// When ended is false the time limit ran out, and exitCode then says nothing about how the run
// finished.
struct RunResult {
  bool ended;
  DWORD exitCode;
  DWORD milliseconds;
  bool showedWindow;
};

// Polls in rounds: look for a visible window, then wait up to 20 ms for the exit. A window that
// comes and goes between two looks is missed, and the limit is tested only between rounds, so
// milliseconds can slightly exceed limitMs.
RunResult RunSaver(const std::string& arguments, DWORD limitMs) {
  const ProgramProcess saver(g_saverPath, arguments);
  RunResult result{false, 0, 0, false};
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < limitMs) {
    // Once set, the flag stays set, so a window that closes again before the exit still counts.
    if (FindVisibleWindowOf(saver.ProcessId()) != nullptr) result.showedWindow = true;
    if (saver.WaitForExit(20)) {
      result.ended = true;
      break;
    }
  }
  result.milliseconds = GetTickCount() - start;
  result.exitCode = saver.ExitCode();
  return result;
}

struct Case {
  const char* name;
  const char* arguments;
};

DRZ_PRINT_CASE_BY_NAME(Case)

class EndsAtOnce : public ::testing::TestWithParam<Case> {};

// The two times differ on purpose: a run of 6000 ms has ended and gets its exit code checked but
// fails the 5000 ms bound, while one still running after 10000 ms stops at the first assertion.
TEST_P(EndsAtOnce, WithoutAWindow) {
  const RunResult result = RunSaver(GetParam().arguments, 10000);
  ASSERT_TRUE(result.ended) << "still running after " << result.milliseconds << " ms";
  EXPECT_EQ(result.exitCode, 0u);
  EXPECT_FALSE(result.showedWindow);
  EXPECT_LT(result.milliseconds, 5000u);
}

INSTANTIATE_TEST_SUITE_P(RunModes, EndsAtOnce,
                         ::testing::Values(Case{"password change", "/a 1234"}, Case{"preview without parent", "/p 0"},
                                           Case{"preview colon zero", "/p:0"}, Case{"preview no number", "/p"},
                                           Case{"preview stale handle", "/p 4000000"}),
                         CaseName<Case>);

}  // namespace

int main(int argc, char** argv) {
  return RunDriverTests(argc, argv, 1, "<path of drizsave.scr>",
                        [](char** arguments) { g_saverPath = WindowsPath(arguments[0]); });
}
