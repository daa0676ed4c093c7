// Whole crashes of the probe program, which installs the real crash filter:
// the dump it leaves, the log or the message box, and where the files go.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/CaseName.h"
#include "support/win/DriverInput.h"
#include "support/win/MiniDumpFile.h"
#include "support/win/ProcessWindows.h"
#include "support/win/ProgramProcess.h"

namespace {

// Stays empty until main fills it from the command line, as does the library path below, so
// nothing built before main may read either.
std::string g_probe;              // crash_probe.exe
std::wstring g_noRoutineLibrary;  // a dbghelp stand-in without the dump routine

// Shared base name of the .dmp and .log files; it has to match the name the crash filter uses, or
// the checks and the clean-up look for the wrong files.
constexpr wchar_t kCrashName[] = L"QVRN Drizzlet crash";
constexpr DWORD kAccessViolation = 0xC0000005;
constexpr DWORD kStackOverflow = 0xC00000FD;
// The dump may or may not be made (not an exception code).
constexpr DWORD kDumpNotChecked = 1;

std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }
// Keeps the low byte of each character, so the text must be ASCII: U+0141 would come out as 0x41,
// the letter A.
std::string Narrow(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) out.push_back(static_cast<char>(c));
  return out;
}

// GetTempPathW ends its result with a backslash, so the name is added directly. The result ends in
// one too, because callers append file names to it as it is.
std::wstring TestFolder() {
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  return std::wstring(temp) + L"drizzlet crash test\\";
}

std::wstring LocalProductFolder() {
  wchar_t base[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, base);
  return std::wstring(base) + L"\\Drizzlet\\";
}

// A file that cannot be opened gives an empty string, so a missing log shows up as a failed search
// for the expected phrase.
std::string ReadText(const std::wstring& path) {
  std::ifstream file(path.c_str(), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The dump's name is removed both as a file and as a directory, since the DumpNameTaken case makes
// a directory of that name. The call that does not apply fails, and that is ignored.
void RemoveCrashFiles(const std::wstring& folder) {
  DeleteFileW((folder + kCrashName + L".dmp").c_str());
  RemoveDirectoryW((folder + kCrashName + L".dmp").c_str());
  DeleteFileW((folder + kCrashName + L".log").c_str());
}

struct ProbeRun {
  bool ended = false;
  std::wstring boxCaption;
  std::wstring boxText;
};

// Runs the probe until it ends, reading and closing the message box it shows.
ProbeRun RunProbe(const std::wstring& arguments) {
  const ProgramProcess probe(g_probe, Narrow(arguments));
  ProbeRun run;
  // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00 to 0x00000100
  // it gives 0x200, or 512 ms.
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < 30000) {
    if (probe.WaitForExit(50)) {
      run.ended = true;
      break;
    }
    const HWND box = FindVisibleWindowOf(probe.ProcessId());
    // Once a text has been read, later rounds leave windows alone, so the first box's words are
    // the ones returned.
    if (box && run.boxText.empty()) {
      const MessageBoxContent content = ReadMessageBox(box);
      run.boxCaption = content.caption;
      run.boxText = content.text;
      // WM_COMMAND with IDOK is what pressing OK sends. Posting it does not wait for the probe, so
      // this loop goes on to watch for its end.
      PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
  }
  return run;
}

// Own is the folder SetUp makes. Missing is a subfolder that does not exist, which should send the
// files to local data. DumpNameTaken puts a directory where the dump file should go.
enum class Folder { Own, Missing, DumpNameTaken };

struct CrashCase {
  const char* name;
  const char* fault;
  Folder folder;
  const char* library;  // system, none, or "fixture" for the library without the routine
  bool box;             // the settings run's notice
  const char* says;     // a phrase of the message expected
  DWORD dumpedCode;     // the exception in the dump; 0: no dump expected
  bool logExpected;
};
DRZ_PRINT_CASE_BY_NAME(CrashCase)

class CrashFilterTest : public ::testing::TestWithParam<CrashCase> {
 protected:
  // Leftovers of an earlier run would pass for this run's dump or log, so both possible places are
  // emptied first.
  void SetUp() override {
    CreateDirectoryW(folder_.c_str(), nullptr);
    RemoveCrashFiles(folder_);
    RemoveCrashFiles(LocalProductFolder());
  }
  // The files go before the folder, because RemoveDirectoryW refuses a folder that is not empty.
  void TearDown() override {
    RemoveCrashFiles(folder_);
    RemoveCrashFiles(LocalProductFolder());
    RemoveDirectoryW(folder_.c_str());
  }
  std::wstring folder_ = TestFolder();
};

TEST_P(CrashFilterTest, ReportsTheCrash) {
  const CrashCase& c = GetParam();
  std::wstring given = folder_;
  if (c.folder == Folder::Missing) given = folder_ + L"not made\\";
  if (c.folder == Folder::DumpNameTaken) CreateDirectoryW((folder_ + kCrashName + L".dmp").c_str(), nullptr);
  // The table is built before main has read the command line, so it holds the word "fixture" and
  // the real path is put in here. "system" and "none" go to the probe as they are.
  const std::wstring library = std::string(c.library) == "fixture" ? g_noRoutineLibrary : Wide(c.library);
  // The folder's last backslash doubled: one before a quote would escape it.
  const ProbeRun run =
      RunProbe(Wide(c.fault) + L" \"" + given + L"\\\" \"" + library + L"\" " + (c.box ? L"box" : L"logged"));
  // Stops here on a timeout, since a probe still running could still be writing the files read
  // below.
  ASSERT_TRUE(run.ended) << "the crashed probe did not end";

  const std::wstring where = c.folder == Folder::Missing ? LocalProductFolder() : folder_;
  const std::wstring dumpPath = where + kCrashName + L".dmp";
  const std::wstring logPath = where + kCrashName + L".log";
  const std::string text = c.box ? Narrow(run.boxText) : ReadText(logPath);
  const bool dumpWritten = ReadMiniDump(dumpPath).signatureOk;
  // Matters most for the damaged heap row, whose own phrase says nothing of a dump: if one was
  // made after all, the log must say so.
  if (c.logExpected && dumpWritten) {
    EXPECT_NE(text.find("has been created"), std::string::npos) << text;
  }
  if (c.box) {
    EXPECT_EQ(run.boxCaption, L"Fatal Program Error");
  } else {
    EXPECT_TRUE(run.boxText.empty()) << "a crash outside the settings run showed: " << Narrow(run.boxText);
  }
  // Checked in both directions: a run that shows the box must leave no log.
  EXPECT_EQ(Exists(logPath), c.logExpected);
  if (c.logExpected || c.box) {
    EXPECT_NE(text.find(c.says), std::string::npos) << text;
    // The message has to name the full dump path even where no dump is made, as in the rows
    // without a usable library.
    EXPECT_NE(text.find(Narrow(dumpPath)), std::string::npos) << text;
  }
  const MiniDumpSummary dump = ReadMiniDump(dumpPath);
  if (c.dumpedCode == kDumpNotChecked) return;
  // With DumpNameTaken the path exists as a directory, so the test asks for a valid signature
  // rather than for the name's existence.
  if (c.dumpedCode == 0) {
    EXPECT_FALSE(dump.signatureOk);
    return;
  }
  EXPECT_TRUE(dump.signatureOk);
  ASSERT_TRUE(dump.hasException);
  EXPECT_EQ(dump.exceptionCode, c.dumpedCode);
  EXPECT_NE(dump.threadId, 0u);
}

// The "report" row has neither log nor box, so its empty phrase is not looked for; its dump must
// still hold the access fault. The "none" row takes its text from the box, expects no log and,
// with code 0, no valid dump.
const CrashCase kCrashes[] = {
    {"access fault is dumped and logged", "access", Folder::Own, "system", false, "has been created", kAccessViolation,
     true},
    {"stack overflow is dumped and logged", "stack", Folder::Own, "system", false, "has been created", kStackOverflow,
     true},
    // The dump writer needs the heap: it may die, and the message says so.
    {"crash over a damaged heap is still logged", "heap", Folder::Own, "system", false,
     "A fatal program error occurred", kDumpNotChecked, true},
    {"two threads crashing make one report", "threads", Folder::Own, "system", false, "has been created",
     kAccessViolation, true},
    {"a fault in the report ends the process", "report", Folder::Own, "system", false, "", kAccessViolation, false},
    {"settings run shows the box at once", "access", Folder::Own, "system", true, "has been created", kAccessViolation,
     false},
    {"no debug-help library", "access", Folder::Own, "none", true, "DBGHELP.DLL is not on your system.", 0, false},
    {"library without the dump routine", "access", Folder::Own, "fixture", true,
     "DBGHELP.DLL is the wrong version on your system.", 0, false},
    {"dump file cannot be created", "access", Folder::DumpNameTaken, "system", true,
     "The reason the file could not be created was OPEN_DUMP_FAILED.", 0, false},
    {"folder without write access sends the files to local data", "access", Folder::Missing, "system", false,
     "has been created", kAccessViolation, true},
};

INSTANTIATE_TEST_SUITE_P(Crashes, CrashFilterTest, ::testing::ValuesIn(kCrashes), CaseName<CrashCase>);

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest has already taken its own flags out of argc, so 3 means the program name and
  // the two paths.
  if (argc != 3) return 2;
  g_probe = WindowsPath(argv[1]);
  g_noRoutineLibrary = Wide(WindowsPath(argv[2]));
  return RUN_ALL_TESTS();
}
