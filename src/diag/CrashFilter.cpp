#include "diag/CrashFilter.h"

#include <memory>
#include <new>

#include "COMMON/EncodedText.h"
#include "COMMON/OwnedHandle.h"
#include "diag/CrashFiles.h"
#include "diag/CrashMessages.h"
#include "diag/MiniDumpWriter.h"
#include "diag/PreparedFile.h"
#include "diag/WorkerThread.h"

namespace {

// The longest message with a full path, with room to spare.
constexpr std::size_t kTextCapacity = 4096;
constexpr DWORD kWorkerCrashedExitCode = 1;
// The standby reporter's stack: the dump writer and the message box run on
// threads of their own, so it needs little.
constexpr SIZE_T kReporterStackBytes = 256 * 1024;

// Everything the filter needs, made while the program starts. Process-wide:
// the system calls the filter without any context of ours.
struct CrashReport {
  CrashFilePaths files;
  PreparedFile log;
  CrashMessages messages;
  CrashShownAtOnce shownAtOnce = nullptr;
  std::wstring caption;
  volatile LONG reportingThread = 0;  // the thread inside the filter, 0 = none
  // The reporter thread, started with the filter and waiting for a crash:
  // the crashed thread only wakes it and waits, which takes almost no stack.
  HANDLE reporter = nullptr;
  HANDLE crashed = nullptr;   // set by the filter
  HANDLE reported = nullptr;  // set by the reporter
  EXCEPTION_POINTERS* exception = nullptr;
  DWORD crashedThread = 0;
  std::int32_t dumpResult = kDumpNoResult;
  volatile bool dumped = false;  // the dump writer came back
  char text[kTextCapacity] = {};
  wchar_t wideText[kTextCapacity] = {};
};

CrashReport*& InstalledReport() {
  static CrashReport* report = nullptr;
  return report;
}

std::string Utf8(const std::wstring& text) {
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  if (bytes <= 1) return std::string();
  std::string out(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), bytes, nullptr, nullptr);
  out.resize(static_cast<std::size_t>(bytes - 1));
  return out;
}

std::wstring Wide(const std::string& text) {
  const int chars = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
  if (chars <= 1) return std::wstring();
  std::wstring out(static_cast<std::size_t>(chars), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, out.data(), chars);
  out.resize(static_cast<std::size_t>(chars - 1));
  return out;
}

// The message box, or the log file (UTF-8, without a terminator); a log that
// cannot be created is given up silently. Only the box takes the heap.
void DeliverReport(CrashReport& report, std::int32_t dumpResult, bool boxAllowed) {
  const std::size_t length = JoinCrashText(CrashMessageFor(report.messages, dumpResult), DumpResultName(dumpResult),
                                           report.text, kTextCapacity);
  if (boxAllowed && report.shownAtOnce && report.shownAtOnce()) {
    MultiByteToWideChar(CP_UTF8, 0, report.text, static_cast<int>(length + 1), report.wideText,
                        static_cast<int>(kTextCapacity));
    report.wideText[kTextCapacity - 1] = 0;
    MessageBoxW(GetDesktopWindow(), report.wideText, report.caption.c_str(), MB_OK | MB_ICONERROR);
    return;
  }
  report.log.Write(report.text, static_cast<DWORD>(length));
}

// The dump of the crashed thread, then the message, on the reporter thread.
void ReportCrash(CrashReport& report) {
  report.dumpResult =
      WriteMiniDumpHere(kCrashDumpType, report.files.dump.c_str(), report.crashedThread, report.exception);
  report.dumped = true;
  DeliverReport(report, report.dumpResult, true);
}

DWORD WINAPI ReporterMain(void* parameter) {
  auto& report = *static_cast<CrashReport*>(parameter);
  MarkWorkerThread();
  SetEvent(report.reported);  // running: its start-up is over
  WaitForSingleObject(report.crashed, INFINITE);
  ReportCrash(report);
  SetEvent(report.reported);
  return 0;
}

void StartReporter(CrashReport& report) {
  report.crashed = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  report.reported = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (!report.crashed || !report.reported) return;
  report.reporter =
      CreateThread(nullptr, kReporterStackBytes, ReporterMain, &report, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  // A thread's start-up takes the heap: it must be over before any crash.
  if (report.reporter) {
    const HANDLE started[] = {report.reported, report.reporter};
    WaitForMultipleObjects(2, started, FALSE, INFINITE);
    ResetEvent(report.reported);
  }
}

// Hands the crash to the standby reporter and waits until it is done. If it
// died in the dump writer (a heap the crash damaged can do that, and may
// leave the heap's lock held), the crashed thread still leaves the message,
// naming no result, in the log: a message box would need the heap. Without a
// reporter the crashed thread does the work itself.
void HandOver(CrashReport& report, EXCEPTION_POINTERS* exception) {
  report.exception = exception;
  report.crashedThread = GetCurrentThreadId();
  if (!report.reporter || !SetEvent(report.crashed)) {
    ReportCrash(report);
    return;
  }
  const HANDLE ends[] = {report.reported, report.reporter};
  if (WaitForMultipleObjects(2, ends, FALSE, INFINITE) == WAIT_OBJECT_0 + 1 && !report.dumped) {
    DeliverReport(report, kDumpNoResult, false);
  }
}

// The whole log file as text, or false when it cannot be opened.
bool ReadLog(const std::wstring& path, std::string& content) {
  const OwnedHandle file(
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsValid()) return false;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr) && read > 0) content.append(buffer, read);
  return true;
}

}  // namespace

void InstallCrashFilter(CrashShownAtOnce shownAtOnce) {
  CrashFilterSettings settings;
  settings.programFolder = ProgramFolder();
  settings.shownAtOnce = shownAtOnce;
  InstallCrashFilter(settings);
}

void InstallCrashFilter(const CrashFilterSettings& settings) {
  // Kept for the life of the process, like the filter itself.
  auto* report = new (std::nothrow) CrashReport;
  if (!report) return;
  report->files = ChooseCrashFiles(settings.programFolder);
  report->log.Prepare(report->files.log);
  report->messages = ComposeCrashMessages(Utf8(report->files.dump));
  report->shownAtOnce = settings.shownAtOnce;
  report->caption = Wide(EncodedText(ENCODED_TEXT("Fatal Program Error")).Text());
  SystemDebugHelpPlaces();  // decoded now, not while crashing
  PrepareWorkerThreads();
  StartReporter(*report);
  // An earlier report stays: its reporter thread still refers to it.
  InstalledReport() = report;
  SetUnhandledExceptionFilter(CrashFilter);
}

LONG WINAPI CrashFilter(EXCEPTION_POINTERS* exception) {
  CrashReport* report = InstalledReport();
  if (!report) return EXCEPTION_EXECUTE_HANDLER;
  // The dump writer or the report crashed: that thread alone ends, and the
  // crashed thread waiting for it goes on with what it has. Terminated, not
  // exited: the libraries' thread-end work would touch the heap again.
  if (OnWorkerThread()) TerminateThread(GetCurrentThread(), kWorkerCrashedExitCode);
  const DWORD self = GetCurrentThreadId();
  const LONG reporting = InterlockedCompareExchange(&report->reportingThread, static_cast<LONG>(self), 0);
  // A crash while reporting this one: end the process without a second try.
  if (reporting == static_cast<LONG>(self)) return EXCEPTION_EXECUTE_HANDLER;
  // Another thread is reporting its crash and will end the process.
  if (reporting != 0) Sleep(INFINITE);
  HandOver(*report, exception);
  return EXCEPTION_EXECUTE_HANDLER;
}

void ShowPreviousCrash() {
  const CrashReport* report = InstalledReport();
  const std::wstring log = report ? report->files.log : LogFilePath();
  std::string content;
  if (!ReadLog(log, content)) return;
  // An empty log (one left by an older build on a full disk) has nothing to
  // tell: it goes without a warning.
  if (content.empty()) {
    DeleteFileW(log.c_str());
    return;
  }
  MessageBoxW(GetDesktopWindow(), Wide(PreviousCrashText(content)).c_str(),
              Wide(EncodedText(ENCODED_TEXT("Fatal Program Warning")).Text()).c_str(), MB_OK | MB_ICONWARNING);
  DeleteFileW(log.c_str());
}
