// Crashes the real drizsave.scr while it saves the screen or shows its
// Settings dialog, by a thread that the test starts in it at an address where
// no code is, and follows the crash through the program's next settings runs.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/win/DriverInput.h"
#include "support/win/MiniDumpFile.h"
#include "support/win/ProcessWindows.h"
#include "support/win/ProgramProcess.h"

namespace {

std::string g_saver;    // Windows path of drizsave.scr
std::wstring g_folder;  // its folder, where the crash files go

constexpr DWORD kAccessViolation = 0xC0000005;

std::wstring CrashFile(const wchar_t* extension) { return g_folder + L"QVRN Drizzlet crash" + extension; }

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string ReadText(const std::wstring& path) {
  std::ifstream file(path.c_str(), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

class Saver {
 public:
  explicit Saver(const char* argument) : process_(g_saver, argument) {}

  bool Started() const { return process_.Handle() != nullptr; }
  bool Ended(DWORD waitMs) const { return process_.WaitForExit(waitMs); }

  // Waits for a visible window of the saver (its full-screen window).
  bool ShowsWindow(DWORD limitMs) const {
    for (const DWORD start = GetTickCount(); GetTickCount() - start < limitMs; Sleep(50)) {
      if (FindVisibleWindowOf(process_.ProcessId())) return true;
    }
    return false;
  }

  // A thread that starts at an address where nothing is mapped: it faults at
  // once, as a wild jump in the program would.
  bool StartFaultingThread() const {
    auto* nowhere = reinterpret_cast<LPTHREAD_START_ROUTINE>(static_cast<UINT_PTR>(0x10));
    HANDLE thread = CreateRemoteThread(process_.Handle(), nullptr, 0, nowhere, nullptr, 0, nullptr);
    if (!thread) return false;
    CloseHandle(thread);
    return true;
  }

  // Within limitMs: the first window with this caption, read and closed; an
  // empty text when none appeared.
  std::wstring CloseBoxCaptioned(const std::wstring& caption, DWORD limitMs) const {
    for (const DWORD start = GetTickCount(); GetTickCount() - start < limitMs; Sleep(50)) {
      // Message boxes are dialogs of the system's dialog class.
      const HWND window = FindWindowW(L"#32770", caption.c_str());
      DWORD owner = 0;
      if (window) GetWindowThreadProcessId(window, &owner);
      if (owner == process_.ProcessId()) {
        const std::wstring text = ReadMessageBox(window).text;
        PostMessageW(window, WM_COMMAND, IDOK, 0);
        return text;
      }
      if (Ended(0)) break;
    }
    return std::wstring();
  }

 private:
  ProgramProcess process_;
};

class CrashRunTest : public ::testing::Test {
 protected:
  void SetUp() override { RemoveFiles(); }
  void TearDown() override { RemoveFiles(); }
  static void RemoveFiles() {
    DeleteFileW(CrashFile(L".dmp").c_str());
    DeleteFileW(CrashFile(L".log").c_str());
  }
};

TEST_F(CrashRunTest, LeavesADumpAndALogThatTheNextSettingsRunShowsOnce) {
  {
    const Saver saver("/s");
    ASSERT_TRUE(saver.Started());
    ASSERT_TRUE(saver.ShowsWindow(20000)) << "the saver did not start";
    ASSERT_TRUE(saver.StartFaultingThread());
    EXPECT_TRUE(saver.CloseBoxCaptioned(L"Fatal Program Error", 5000).empty()) << "a full-screen crash showed a box";
    ASSERT_TRUE(saver.Ended(20000)) << "the crashed saver did not end";
  }
  const MiniDumpSummary dump = ReadMiniDump(CrashFile(L".dmp"));
  EXPECT_TRUE(dump.signatureOk);
  EXPECT_TRUE(dump.hasException);
  EXPECT_EQ(dump.exceptionCode, kAccessViolation);
  const std::string log = ReadText(CrashFile(L".log"));
  EXPECT_NE(log.find("has been created"), std::string::npos) << log;
  EXPECT_NE(log.find(Narrow(CrashFile(L".dmp"))), std::string::npos) << log;

  {
    const Saver settings("/c");
    ASSERT_TRUE(settings.Started());
    const std::wstring warning = settings.CloseBoxCaptioned(L"Fatal Program Warning", 20000);
    EXPECT_EQ(Narrow(warning).find("A fatal program error occurred the last time this program was run."), 0u)
        << Narrow(warning);
    // The box shows the log's text after the introduction (line breaks as the control holds them).
    EXPECT_NE(Narrow(warning).find(log.substr(0, 60)), std::string::npos) << Narrow(warning);
    settings.Ended(5000);
  }
  EXPECT_FALSE(Exists(CrashFile(L".log"))) << "the shown log was not removed";

  const Saver again("/c");
  ASSERT_TRUE(again.Started());
  EXPECT_TRUE(again.CloseBoxCaptioned(L"Fatal Program Warning", 3000).empty()) << "the warning came twice";
}

// In the Settings dialog the user is at the screen: the box comes at once,
// naming the dump, and no log is left for a later run.
TEST_F(CrashRunTest, ASettingsRunShowsTheErrorAtOnceAndLeavesNoLog) {
  {
    const Saver settings("/c");
    ASSERT_TRUE(settings.Started());
    ASSERT_TRUE(settings.ShowsWindow(20000)) << "the Settings dialog did not open";
    ASSERT_TRUE(settings.StartFaultingThread());
    const std::string box = Narrow(settings.CloseBoxCaptioned(L"Fatal Program Error", 10000));
    EXPECT_NE(box.find("has been created"), std::string::npos) << box;
    EXPECT_NE(box.find(Narrow(CrashFile(L".dmp"))), std::string::npos) << box;
    ASSERT_TRUE(settings.Ended(20000)) << "the crashed program did not end";
  }
  EXPECT_TRUE(ReadMiniDump(CrashFile(L".dmp")).hasException);
  EXPECT_FALSE(Exists(CrashFile(L".log"))) << "a log was left although the box was shown";
}

// A crash into a folder with no room left (full_folder.sh runs this case
// alone, with the saver copied onto a full file system): whatever could not
// be written whole is gone, and the next settings run shows no warning
// without details.
TEST_F(CrashRunTest, AFullFolderKeepsNoPartOfAFile) {
  {
    const Saver saver("/s");
    ASSERT_TRUE(saver.Started());
    ASSERT_TRUE(saver.ShowsWindow(20000)) << "the saver did not start";
    ASSERT_TRUE(saver.StartFaultingThread());
    ASSERT_TRUE(saver.Ended(20000)) << "the crashed saver did not end";
  }
  if (Exists(CrashFile(L".dmp"))) {
    const MiniDumpSummary dump = ReadMiniDump(CrashFile(L".dmp"));
    EXPECT_TRUE(dump.signatureOk && dump.hasException) << "a part of a dump was left";
  }
  if (Exists(CrashFile(L".log"))) {
    EXPECT_FALSE(ReadText(CrashFile(L".log")).empty()) << "an empty log was left";
  }
  const Saver settings("/c");
  ASSERT_TRUE(settings.Started());
  ASSERT_TRUE(settings.ShowsWindow(20000)) << "the Settings dialog did not open";
  const std::string warning = Narrow(settings.CloseBoxCaptioned(L"Fatal Program Warning", 1000));
  if (!warning.empty()) {
    const std::string introduction = "The details of the error are below.";
    const std::size_t details = warning.find(introduction);
    ASSERT_NE(details, std::string::npos) << warning;
    EXPECT_NE(warning.find_first_not_of("\r\n ", details + introduction.size()), std::string::npos)
        << "the warning has no details";
  }
}

}  // namespace

int main(int argc, char** argv) {
  return RunDriverTests(argc, argv, 1, "<drizsave.scr>", [](char** arguments) {
    g_saver = WindowsPath(arguments[0]);
    const std::wstring saver(g_saver.begin(), g_saver.end());
    g_folder = saver.substr(0, saver.find_last_of(L'\\') + 1);
  });
}
