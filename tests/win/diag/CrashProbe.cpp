// A program that installs the real crash filter and then crashes for real, so
// that tests see the whole report: the dump, the log or the message box.
//   crash_probe FAULT FOLDER LIBRARY NOTICE
// FAULT: access (a write through a null pointer), stack (endless recursion),
//   heap (a heap block overrun, then an access fault), report (the report
//   itself faults once), threads (two threads fault at once).
// FOLDER: the folder the crash files go to when it takes new files.
// LIBRARY: system, none (no debug-help library anywhere) or the path of a
//   library to find in the debugging tools' place.
// NOTICE: logged or box (the settings run's message box).
#include <windows.h>

#include <cstring>
#include <string>

#include "diag/CrashFilter.h"
#include "diag/MiniDumpWriter.h"

namespace {

bool g_shownAtOnce = false;
volatile int g_depthLimit = 1 << 30;  // far beyond any stack
bool g_faultInReport = false;

std::wstring Wide(const char* text) { return std::wstring(text, text + std::strlen(text)); }

[[noreturn]] void WriteThroughNull() {
  volatile int* nowhere = nullptr;
  *nowhere = 1;
  __builtin_unreachable();
}

// Grows the stack without end; the volatile frame keeps the compiler from
// turning the recursion into a loop.
[[gnu::noinline]] int Recurse(int depth) {
  volatile char frame[512];
  frame[depth % 512] = static_cast<char>(depth);
  return depth < g_depthLimit ? Recurse(depth + 1) + frame[0] : 0;
}

void OverrunHeapBlock() {
  auto* block = static_cast<unsigned char*>(HeapAlloc(GetProcessHeap(), 0, 32));
  HeapAlloc(GetProcessHeap(), 0, 32);  // a neighbour whose header is overwritten
  for (int i = 0; i < 96; ++i) block[i] = 0xCD;
}

DWORD WINAPI FaultingThread(void* start) {
  WaitForSingleObject(static_cast<HANDLE>(start), INFINITE);
  WriteThroughNull();
}

bool ShownAtOnce() {
  if (g_faultInReport) WriteThroughNull();
  return g_shownAtOnce;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  if (__argc != 5) return 2;
  const std::string fault = __argv[1], library = __argv[3];
  g_shownAtOnce = std::string(__argv[4]) == "box";
  g_faultInReport = fault == "report";
  CrashFilterSettings settings;
  settings.programFolder = Wide(__argv[2]);
  settings.shownAtOnce = ShownAtOnce;
  InstallCrashFilter(settings);
  // The search itself runs at the crash, here it is only pointed elsewhere.
  const std::wstring tools = library == "none" ? std::wstring(L"C:\\no such folder\\dbghelp.dll") : Wide(__argv[3]);
  if (library != "system") LoadDebugHelpFrom({L"no-such-debug-help.dll", tools.c_str(), L"", "MiniDumpWriteDump"});

  if (fault == "stack") return Recurse(0);
  if (fault == "heap") OverrunHeapBlock();
  if (fault == "threads") {
    HANDLE start = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    CreateThread(nullptr, 0, FaultingThread, start, 0, nullptr);
    CreateThread(nullptr, 0, FaultingThread, start, 0, nullptr);
    Sleep(100);
    SetEvent(start);
    Sleep(INFINITE);
  }
  WriteThroughNull();
}
