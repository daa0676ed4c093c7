// The real qvupdate, built for the loopback site, under Wine: the dialog is
// driven with real window messages and keys, and the site's log shows the
// requests it made. The site serves the folder given as argument; each case
// writes the service file there first, and some point the service file's
// address at another of the site's answers through the site's routes file. The offline case runs the program's
// entry in this process with the connected-state check answered "offline",
// which Wine cannot be made to report.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <shlobj.h>
#include <wininet.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "support/CaseName.h"
#include "support/win/DriverInput.h"
#include "support/win/ProcessWindows.h"
#include "support/win/SavedRegistryValue.h"
#include "support/win/SiteLog.h"
#include "updater/SignUp.h"
#include "updater/SignUpIds.h"

namespace {

std::string g_program;     // Windows path of the loopback build of qvupdate
std::string g_siteRoot;    // Windows path of the folder the site serves
std::string g_logPath;     // Windows path of the site's log
std::string g_routesPath;  // Windows path of the site's routes file
int g_port = 0;

constexpr const char* kMakerKey = "Software\\Quorvane Graphics";
constexpr const char* kAskedValue = "ci asked";

std::string SiteAddressOf(const char* path) { return "http://127.0.0.1:" + std::to_string(g_port) + path; }

// The service's path has an extension of its own: Wine's cache names the
// downloaded answer after the address's last dot, which would otherwise be
// one of the loopback address's.
std::string Service() { return SiteAddressOf("/notify.php"); }

void WriteServiceFile(const std::string& text) {
  CreateDirectoryA((g_siteRoot + "\\external").c_str(), nullptr);
  const std::string path = g_siteRoot + "\\external\\install.txt";
  if (FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }
}

void RemoveServiceFile() { DeleteFileA((g_siteRoot + "\\external\\install.txt").c_str()); }

// Whether the system's download cache still holds a file for an address: the
// program deletes each cached copy once it has read it.
bool CachedCopyLeft(const std::string& address) {
  DWORD size = 0;
  GetUrlCacheEntryInfoA(address.c_str(), nullptr, &size);
  if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) return false;
  std::vector<char> buffer(size);
  auto* entry = reinterpret_cast<INTERNET_CACHE_ENTRY_INFOA*>(buffer.data());
  if (!GetUrlCacheEntryInfoA(address.c_str(), entry, &size) || entry->lpszLocalFileName == nullptr) return false;
  return GetFileAttributesA(entry->lpszLocalFileName) != INVALID_FILE_ATTRIBUTES;
}

// Every file under the folder and its sub-folders whose name starts with the prefix.
void CollectFiles(const std::string& folder, const std::string& prefix, std::set<std::string>& files) {
  WIN32_FIND_DATAA found{};
  const HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::string name = found.cFileName;
    if (name == "." || name == "..") continue;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      CollectFiles(folder + "\\" + name, prefix, files);
    } else if (name.rfind(prefix, 0) == 0) {
      files.insert(folder + "\\" + name);
    }
  } while (FindNextFileA(search, &found));
  FindClose(search);
}

// The files of the system's download cache that hold a copy of the service
// file (the cache names them after the address's last part). Other programs
// of the test run may add files of their own meanwhile.
std::set<std::string> CachedServiceFiles() {
  char folder[MAX_PATH] = {};
  std::set<std::string> files;
  if (SUCCEEDED(SHGetFolderPathA(nullptr, CSIDL_INTERNET_CACHE, nullptr, 0, folder))) {
    CollectFiles(folder, "install", files);
  }
  return files;
}

enum class Action { Continue, Enter, Escape, CloseButton };

struct Outcome {
  bool dialogSeen = false;
  bool exited = false;
  DWORD milliseconds = 0;   // from the user's action to the program's end
  int lastProgress = -1;    // the bar's last position seen
  std::string debugOutput;  // everything the program wrote to the debugger
};

// The program's visible dialog, or null.
HWND SignUpDialogOf(DWORD process) {
  for (const HWND window : VisibleWindowsOf(process)) {
    char title[64] = {};
    GetWindowTextA(window, title, sizeof title);
    if (std::string(title) == "Quorvane Newsletter") return window;
  }
  return nullptr;
}

void Act(HWND dialog, Action action) {
  const HWND name = GetDlgItem(dialog, IDC_NAME);
  switch (action) {
    case Action::Continue: PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0); break;
    case Action::Enter: PostMessageA(name, WM_KEYDOWN, VK_RETURN, 0x001C0001); break;
    case Action::Escape: PostMessageA(name, WM_KEYDOWN, VK_ESCAPE, 0x00010001); break;
    case Action::CloseButton: PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); break;
  }
}

// Sends with a short time-out only: the program stops at each of its debug
// events until this thread lets it go on, so a long wait here would stall both.
bool SetControlText(HWND dialog, int control, const char* text) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutA(GetDlgItem(dialog, control), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text), SMTO_NORMAL,
                             50, &result) != 0;
}

// The program runs under this test as its debugger, so that its debug output
// arrives here as it is written.
class DebuggedProgram {
 public:
  explicit DebuggedProgram(const std::string& commandLine) {
    std::string line = "\"" + g_program + "\"" + (commandLine.empty() ? "" : " " + commandLine);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    started_ = CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, DEBUG_ONLY_THIS_PROCESS, nullptr, nullptr,
                              &startup, &process_) != 0;
  }
  ~DebuggedProgram() {
    if (!started_) return;
    if (!exited_) TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  DebuggedProgram(const DebuggedProgram&) = delete;
  DebuggedProgram& operator=(const DebuggedProgram&) = delete;

  bool Started() const { return started_; }
  bool Exited() const { return exited_; }
  DWORD Id() const { return process_.dwProcessId; }
  const std::string& Output() const { return output_; }

  // Handles the program's debug events for up to `milliseconds`.
  void Serve(DWORD milliseconds) {
    DEBUG_EVENT event{};
    if (exited_ || !WaitForDebugEvent(&event, milliseconds)) return;
    DWORD status = DBG_CONTINUE;
    switch (event.dwDebugEventCode) {
      case OUTPUT_DEBUG_STRING_EVENT: ReadDebugString(event.u.DebugString); break;
      case EXCEPTION_DEBUG_EVENT:
        if (event.u.Exception.ExceptionRecord.ExceptionCode != EXCEPTION_BREAKPOINT) {
          status = DBG_EXCEPTION_NOT_HANDLED;
        }
        break;
      case CREATE_PROCESS_DEBUG_EVENT:
        if (event.u.CreateProcessInfo.hFile) CloseHandle(event.u.CreateProcessInfo.hFile);
        break;
      case LOAD_DLL_DEBUG_EVENT:
        if (event.u.LoadDll.hFile) CloseHandle(event.u.LoadDll.hFile);
        break;
      case EXIT_PROCESS_DEBUG_EVENT: exited_ = true; break;
      default: break;
    }
    ContinueDebugEvent(event.dwProcessId, event.dwThreadId, status);
  }

 private:
  void ReadDebugString(const OUTPUT_DEBUG_STRING_INFO& info) {
    if (info.fUnicode || info.nDebugStringLength == 0) return;
    std::vector<char> text(info.nDebugStringLength);
    SIZE_T read = 0;
    if (ReadProcessMemory(process_.hProcess, info.lpDebugStringData, text.data(), text.size(), &read)) {
      output_.append(text.data(), strnlen(text.data(), read));
    }
  }

  PROCESS_INFORMATION process_{};
  bool started_ = false;
  bool exited_ = false;
  std::string output_;
};

// Starts the program, types into its dialog once it shows, acts and follows
// the program to its end.
Outcome RunProgram(const std::string& commandLine, const char* name, const char* email, Action action) {
  Outcome outcome;
  DebuggedProgram program(commandLine);
  if (!program.Started()) return outcome;
  HWND dialog = nullptr;
  const DWORD launch = GetTickCount();
  DWORD acted = 0;
  bool nameSet = false;
  bool emailSet = false;
  HWND bar = nullptr;
  while (!program.Exited() && GetTickCount() - launch < 30000) {
    program.Serve(20);
    if (dialog == nullptr) {
      dialog = SignUpDialogOf(program.Id());
      continue;
    }
    if (acted == 0) {
      nameSet = nameSet || SetControlText(dialog, IDC_NAME, name);
      emailSet = emailSet || SetControlText(dialog, IDC_EMAIL, email);
      if (!nameSet || !emailSet) continue;
      outcome.dialogSeen = true;
      Act(dialog, action);
      acted = GetTickCount();
      bar = GetDlgItem(dialog, IDC_PROGRESS);
    }
    DWORD_PTR position = 0;
    if (SendMessageTimeoutA(bar, PBM_GETPOS, 0, 0, SMTO_NORMAL, 50, &position)) {
      outcome.lastProgress = static_cast<int>(position);
    }
  }
  outcome.exited = program.Exited();
  if (acted != 0) outcome.milliseconds = GetTickCount() - acted;
  outcome.debugOutput = program.Output();
  return outcome;
}

// The debug output of one notice: the link between its two marks.
std::string LinkWritten(const std::string& link) { return "QVRN ContactInfo URL: " + link + "\nDONE\n"; }

class QvUpdateTest : public ::testing::Test {
 protected:
  QvUpdateTest() : asked_(HKEY_CURRENT_USER, kMakerKey, kAskedValue), log_(g_logPath) {
    asked_.Delete();
    log_.Clear();
    // A copy an earlier build left in the prefix's cache is not this run's.
    DeleteUrlCacheEntryA(SiteAddressOf("/external/install.txt").c_str());
  }
  ~QvUpdateTest() override { RemoveServiceFile(); }

  // The request lines after the service file's, which every run asks first.
  std::vector<std::string> NoticeRequests() const {
    std::vector<std::string> lines = log_.Lines();
    EXPECT_FALSE(lines.empty());
    if (!lines.empty()) {
      EXPECT_EQ(lines[0], "GET /external/install.txt HTTP/1.1");
      lines.erase(lines.begin());
    }
    return lines;
  }

  SavedRegistryValue asked_;
  SiteLog log_;
};

struct LinkCase {
  const char* name;
  std::string commandLine;
  const char* typedName;
  const char* typedEmail;
  Action action;
  std::string expectedQuery;  // what follows "/notify.php" in the notice's request line
};
DRZ_PRINT_CASE_BY_NAME(LinkCase)

class QvUpdateLinks : public QvUpdateTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(QvUpdateLinks, SendsOneNoticeAndEndsWhenItIsSent) {
  const LinkCase& c = GetParam();
  WriteServiceFile(Service());
  const DWORD before = static_cast<DWORD>(std::time(nullptr));
  const Outcome outcome = RunProgram(c.commandLine, c.typedName, c.typedEmail, c.action);
  ASSERT_TRUE(outcome.dialogSeen);
  EXPECT_TRUE(outcome.exited);
  EXPECT_LT(outcome.milliseconds, 9000u) << "the dialog ends once the notice is sent, before the 10 seconds";
  EXPECT_EQ(outcome.debugOutput, LinkWritten(Service() + c.expectedQuery));
  EXPECT_EQ(NoticeRequests(), std::vector<std::string>{"GET /notify.php" + c.expectedQuery + " HTTP/1.1"});
  EXPECT_FALSE(CachedCopyLeft(SiteAddressOf("/external/install.txt"))) << "the service file's cached copy is left";
  EXPECT_FALSE(CachedCopyLeft(Service() + c.expectedQuery)) << "the notice's cached answer is left";
  DWORD asked = 0;
  ASSERT_TRUE(ReadRegistryDword(HKEY_CURRENT_USER, kMakerKey, kAskedValue, asked));
  EXPECT_GE(asked, before);
  EXPECT_LE(asked, static_cast<DWORD>(std::time(nullptr)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QvUpdateLinks,
    ::testing::Values(LinkCase{"nothing typed", "", "", "", Action::Continue, "?install=true"},
                      LinkCase{"name and address with Enter", "", "Ann Lee", "ann@mail.example", Action::Enter,
                               "?install=true&a=s&name=Ann%20Lee&email=ann%40mail%2Eexample"},
                      LinkCase{"address without a dot after the at", "", "Ann", "a.nn@mail", Action::Continue,
                               "?install=true"},
                      LinkCase{"address too short", "", "Ann", "a@b.", Action::Continue, "?install=true"},
                      LinkCase{"empty name", "", "", "ann@mail.example", Action::Continue,
                               "?install=true&a=s&email=ann%40mail%2Eexample"},
                      LinkCase{"Escape right away sends what the fields hold", "", "Bo", "bo@x.example", Action::Escape,
                               "?install=true&a=s&name=Bo&email=bo%40x%2Eexample"},
                      LinkCase{"close button", "", "", "", Action::CloseButton, "?install=true"},
                      LinkCase{"one-character command line", "x", "", "", Action::Continue, "?install=true"},
                      LinkCase{"longer command line", "&src=cd", "", "", Action::Continue, "?install=true&src=cd"}),
    CaseName<LinkCase>);

TEST_F(QvUpdateTest, AServiceFileEndingWithALineBreakKeepsItInTheLink) {
  WriteServiceFile(Service() + "\r\n");
  const Outcome outcome = RunProgram("", "", "", Action::Continue);
  ASSERT_TRUE(outcome.dialogSeen);
  EXPECT_EQ(outcome.debugOutput, LinkWritten(Service() + "\r\n?install=true"));
}

struct SilentCase {
  const char* name;
  bool serviceFile;
  std::string text;
};
DRZ_PRINT_CASE_BY_NAME(SilentCase)

class QvUpdateSilent : public QvUpdateTest, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(QvUpdateSilent, SendsNothingAndEndsAfterTenSecondsWithTheBarRunning) {
  const SilentCase& c = GetParam();
  if (c.serviceFile) WriteServiceFile(c.text);
  const Outcome outcome = RunProgram("", "Ann", "ann@mail.example", Action::Continue);
  ASSERT_TRUE(outcome.dialogSeen);
  EXPECT_TRUE(outcome.exited);
  EXPECT_GE(outcome.milliseconds, 9500u);
  EXPECT_LT(outcome.milliseconds, 14000u);
  // The bar steps every 100 ms; on a loaded machine its timer runs late, and
  // the final full position lasts only until the dialog ends, too short to
  // be seen from here. That it ran most of the way is what can be seen.
  EXPECT_GE(outcome.lastProgress, 60);
  EXPECT_TRUE(NoticeRequests().empty());
  EXPECT_EQ(outcome.debugOutput, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, QvUpdateSilent,
                         ::testing::Values(SilentCase{"no service file", false, ""},
                                           SilentCase{"service file beyond 1023 bytes", true, std::string(1024, 'h')},
                                           SilentCase{"service address of another scheme", true,
                                                      "file:///c:/windows/win.ini"}),
                         CaseName<SilentCase>);

// The service file's address answered with a body that never ends: the
// program stops reading once the body passes its 1023 bytes, and keeps none
// of it on disk, though the dialog's timer ends it.
TEST_F(QvUpdateTest, AnEndlessServiceFileIsCutOffAtItsLimitAndLeavesNothingBehind) {
  const SiteRoute endless(g_routesPath, "/external/install.txt", "/trickle");
  const std::set<std::string> cached = CachedServiceFiles();
  const Outcome outcome = RunProgram("", "Ann", "ann@mail.example", Action::Continue);
  ASSERT_TRUE(outcome.dialogSeen);
  EXPECT_TRUE(outcome.exited);
  EXPECT_EQ(outcome.debugOutput, "");
  EXPECT_EQ(CachedServiceFiles(), cached) << "the download left a file in the cache";
  const std::vector<std::string> lines = log_.Lines();
  ASSERT_EQ(lines.size(), 2u) << "the program left the endless answer while it ran";
  EXPECT_EQ(lines[0], "GET /external/install.txt HTTP/1.1");
  unsigned sent = 0;
  ASSERT_EQ(std::sscanf(lines[1].c_str(), "left /trickle after %u bytes", &sent), 1) << lines[1];
  EXPECT_LT(sent, 8192u);
}

// Redirects of the service file's address: five at most, each to the scheme
// of the site; the site's log counts the requests.
struct RedirectCase {
  const char* name;
  const char* target;
  std::vector<std::string> requests;  // after the service file's
  bool sends;
};
DRZ_PRINT_CASE_BY_NAME(RedirectCase)

class QvUpdateRedirects : public QvUpdateTest, public ::testing::WithParamInterface<RedirectCase> {};

TEST_P(QvUpdateRedirects, AreFollowedFiveTimesAtMostAndOnlyToTheSiteScheme) {
  const RedirectCase& c = GetParam();
  WriteServiceFile(Service());
  const SiteRoute route(g_routesPath, "/external/install.txt", c.target);
  const Outcome outcome = RunProgram("", "", "", Action::Continue);
  ASSERT_TRUE(outcome.dialogSeen);
  EXPECT_TRUE(outcome.exited);
  EXPECT_EQ(outcome.debugOutput, c.sends ? LinkWritten(Service() + "?install=true") : "");
  EXPECT_EQ(NoticeRequests(), c.requests);
}

std::vector<std::string> Requests(std::initializer_list<const char*> paths) {
  std::vector<std::string> lines;
  for (const char* path : paths) lines.push_back(std::string("GET ") + path + " HTTP/1.1");
  return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QvUpdateRedirects,
    ::testing::Values(RedirectCase{"five", "/hops/5/external/install.txt",
                                   Requests({"/hops/4/external/install.txt", "/hops/3/external/install.txt",
                                             "/hops/2/external/install.txt", "/hops/1/external/install.txt",
                                             "/hops/0/external/install.txt", "/notify.php?install=true"}),
                                   true},
                      RedirectCase{"to itself without end", "/loop",
                                   Requests({"/loop", "/loop", "/loop", "/loop", "/loop"}), false},
                      RedirectCase{"to https", "/scheme/https/external/install.txt", {}, false}),
    CaseName<RedirectCase>);

bool Offline() { return false; }

TEST_F(QvUpdateTest, OfflineShowsNoDialogAndWritesNothing) {
  const DWORD start = GetTickCount();
  EXPECT_EQ(RunSignUp(GetModuleHandleA(nullptr), "", Offline), 0);
  EXPECT_LT(GetTickCount() - start, 1000u);
  EXPECT_FALSE(RegistryValueExists(HKEY_CURRENT_USER, kMakerKey, kAskedValue));
  EXPECT_TRUE(log_.Lines().empty());
}

}  // namespace

int main(int argc, char** argv) {
  return RunDriverTests(argc, argv, 5, "QVUPDATE SITE-ROOT SITE-LOG PORT SITE-ROUTES (through loopback_site.py)",
                        [](char** arguments) {
                          g_program = WindowsPath(arguments[0]);
                          g_siteRoot = WindowsPath(arguments[1]);
                          g_logPath = WindowsPath(arguments[2]);
                          g_port = std::atoi(arguments[3]);
                          g_routesPath = WindowsPath(arguments[4]);
                        });
}
