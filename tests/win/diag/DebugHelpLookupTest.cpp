// The search for the debug-help library: its three places in order, and the
// state a failed search leaves. One process, one order of steps: once found,
// the library stays.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "diag/MiniDumpWriter.h"

namespace {

std::wstring g_noRoutineLibrary;  // the fixture library, from the command line

std::wstring SystemDebugHelp() {
  wchar_t folder[MAX_PATH] = {};
  GetSystemDirectoryW(folder, MAX_PATH);
  return std::wstring(folder) + L"\\dbghelp.dll";
}

constexpr wchar_t kNotLoaded[] = L"no-such-debug-help.dll";
constexpr wchar_t kNoFile[] = L"C:\\no such folder\\dbghelp.dll";
constexpr char kRoutine[] = "MiniDumpWriteDump";

TEST(DebugHelpLookupTest, TakesTheFirstPlaceThatHasALibrary) {
  const std::wstring system = SystemDebugHelp();
  ASSERT_EQ(GetModuleHandleW(L"dbghelp.dll"), nullptr) << "the test needs a process without it";

  // Nowhere: not found, and the dump writer reports that without searching again.
  EXPECT_FALSE(LoadDebugHelpFrom({kNotLoaded, kNoFile, L"", kRoutine}));
  EXPECT_EQ(WriteMiniDumpW(kCrashDumpType, L"C:\\x.dmp", GetCurrentThreadId(), nullptr), kDumpLibraryNotFound);

  // The debugging tools' place comes before the system's: its library lacks the routine.
  EXPECT_FALSE(LoadDebugHelpFrom({kNotLoaded, g_noRoutineLibrary.c_str(), system.c_str(), kRoutine}));
  EXPECT_EQ(WriteMiniDumpW(kCrashDumpType, L"C:\\x.dmp", GetCurrentThreadId(), nullptr), kDumpExportMissing);

  // A library already in the process comes first of all (kernel32 has no such routine).
  EXPECT_FALSE(LoadDebugHelpFrom({L"kernel32.dll", kNoFile, system.c_str(), kRoutine}));
  EXPECT_EQ(GetModuleHandleW(L"dbghelp.dll"), nullptr) << "the system's place was tried too early";

  // The system's place last; then the library stays, whatever is asked next.
  EXPECT_TRUE(LoadDebugHelpFrom({kNotLoaded, kNoFile, system.c_str(), kRoutine}));
  EXPECT_NE(GetModuleHandleW(L"dbghelp.dll"), nullptr);
  EXPECT_TRUE(LoadDebugHelpFrom({kNotLoaded, kNoFile, L"", kRoutine}));
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 2) return 2;
  const std::string path = argv[1];
  g_noRoutineLibrary.assign(path.begin(), path.end());
  return RUN_ALL_TESTS();
}
