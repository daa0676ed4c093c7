// Starts the real drizsave.scr with the command lines of run modes that must
// end by themselves, and checks that each ends promptly, successfully and
// without ever showing a window.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "support/CaseName.h"

namespace {

std::string g_saverPath;  // Windows path of drizsave.scr, from the command line

// Linux paths reach Wine programs through drive Z:, which maps to /.
std::string WindowsPath(std::string path) {
  if (!path.empty() && path[0] == '/') path = "Z:" + path;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

struct VisibleWindowSearch {
  DWORD processId;
  bool found;
};

BOOL CALLBACK FindVisibleWindow(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<VisibleWindowSearch*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search->processId && IsWindowVisible(window)) {
    search->found = true;
    return FALSE;
  }
  return TRUE;
}

struct RunResult {
  bool ended;
  DWORD exitCode;
  DWORD milliseconds;
  bool showedWindow;
};

RunResult RunSaver(const std::string& arguments, DWORD limitMs) {
  std::string commandLine = "\"" + g_saverPath + "\" " + arguments;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  RunResult result{false, 0, 0, false};
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    ADD_FAILURE() << "CreateProcess failed: " << GetLastError();
    return result;
  }
  const DWORD start = GetTickCount();
  VisibleWindowSearch search{process.dwProcessId, false};
  while (GetTickCount() - start < limitMs) {
    EnumWindows(FindVisibleWindow, reinterpret_cast<LPARAM>(&search));
    if (WaitForSingleObject(process.hProcess, 20) == WAIT_OBJECT_0) {
      result.ended = true;
      break;
    }
  }
  result.milliseconds = GetTickCount() - start;
  result.showedWindow = search.found;
  if (!result.ended) TerminateProcess(process.hProcess, 1);
  GetExitCodeProcess(process.hProcess, &result.exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return result;
}

struct Case {
  const char* name;
  const char* arguments;
};

DRZ_PRINT_CASE_BY_NAME(Case)

class EndsAtOnce : public ::testing::TestWithParam<Case> {};

TEST_P(EndsAtOnce, WithoutAWindow) {
  const RunResult result = RunSaver(GetParam().arguments, 10000);
  ASSERT_TRUE(result.ended) << "still running after " << result.milliseconds << " ms";
  EXPECT_EQ(result.exitCode, 0u);
  EXPECT_FALSE(result.showedWindow);
  EXPECT_LT(result.milliseconds, 5000u);
}

INSTANTIATE_TEST_SUITE_P(RunModes, EndsAtOnce,
                         ::testing::Values(Case{"password change", "/a 1234"},
                                           Case{"preview without parent", "/p 0"},
                                           Case{"preview colon zero", "/p:0"},
                                           Case{"preview no number", "/p"},
                                           Case{"preview stale handle", "/p 4000000"}),
                         CaseName<Case>);

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <path of drizsave.scr>\n", argv[0]);
    return 2;
  }
  g_saverPath = WindowsPath(argv[1]);
  return RUN_ALL_TESTS();
}
