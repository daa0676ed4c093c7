#include "diag/MiniDumpWriter.h"

#include <dbghelp.h>

#include <string>

#include "COMMON/EncodedText.h"
#include "diag/DiscardOnClose.h"
#include "diag/ReadableMemory.h"
#include "diag/WideText.h"
#include "diag/WorkerThread.h"

namespace {

using MiniDumpWriteDumpFunction = BOOL(WINAPI*)(HANDLE process, DWORD processId, HANDLE file, MINIDUMP_TYPE type,
                                                PMINIDUMP_EXCEPTION_INFORMATION exception,
                                                PMINIDUMP_USER_STREAM_INFORMATION userStreams,
                                                PMINIDUMP_CALLBACK_INFORMATION callback);

// The process-wide state of the dump writer: an unhandled-exception filter
// has no context of its own to keep it in. Not locked: a crash reaches it
// once, and a second crash while it runs ends the process.
struct DebugHelpState {
  MiniDumpWriteDumpFunction writeDump = nullptr;
  // kDumpNoResult means that no search was made yet. CheckDumpRequest searches only in that state,
  // so a failure is kept and returned for later dumps.
  std::int32_t libraryState = kDumpNoResult;  // then ready, export missing or not found
};

DebugHelpState& State() {
  static DebugHelpState state;
  return state;
}

std::wstring SystemFolderFile(const wchar_t* name) {
  wchar_t folder[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  // A result of MAX_PATH or more is the size needed, not a length written. The empty string makes
  // FindLibrary skip this place.
  if (length == 0 || length >= MAX_PATH) return std::wstring();
  return std::wstring(folder) + L"\\" + name;
}

HMODULE FindLibrary(const DebugHelpPlaces& places) {
  HMODULE module = places.loadedName ? GetModuleHandleW(places.loadedName) : nullptr;
  if (!module && places.toolsFile && *places.toolsFile) module = LoadLibraryW(places.toolsFile);
  if (!module && places.systemFile && *places.systemFile) module = LoadLibraryW(places.systemFile);
  return module;
}

// "MDMP" as the header's first four bytes read.
constexpr ULONG32 kMiniDumpSignature = 0x504D444Du;

// What the dump thread is given and gives back.
struct DumpJob {
  std::int32_t type;
  const wchar_t* path;
  DWORD threadId;
  EXCEPTION_POINTERS* exception;
  std::int32_t result;
  DWORD lastError;
};

// Whether the dump in file is whole: its signature at the start, and every
// stream its directory lists inside the file. A full disk can leave a file
// shorter than the writer meant (or empty) while the writer reports success.
// Read through the stack only: this runs while the process is crashing.
bool DumpIsWhole(HANDLE file) {
  LARGE_INTEGER size{};
  MINIDUMP_HEADER header{};
  DWORD read = 0;
  if (!GetFileSizeEx(file, &size) || SetFilePointer(file, 0, nullptr, FILE_BEGIN) != 0) return false;
  if (!ReadFile(file, &header, sizeof header, &read, nullptr) || read != sizeof header) return false;
  if (header.Signature != kMiniDumpSignature) return false;
  const auto fileBytes = static_cast<ULONGLONG>(size.QuadPart);
  const ULONGLONG directoryEnd = static_cast<ULONGLONG>(header.StreamDirectoryRva) +
                                 ULONGLONG{header.NumberOfStreams} * sizeof(MINIDUMP_DIRECTORY);
  if (directoryEnd > fileBytes) return false;
  if (SetFilePointer(file, static_cast<LONG>(header.StreamDirectoryRva), nullptr, FILE_BEGIN) ==
      INVALID_SET_FILE_POINTER) {
    return false;
  }
  for (ULONG32 i = 0; i < header.NumberOfStreams; ++i) {
    MINIDUMP_DIRECTORY entry{};
    if (!ReadFile(file, &entry, sizeof entry, &read, nullptr) || read != sizeof entry) return false;
    if (ULONGLONG{entry.Location.Rva} + entry.Location.DataSize > fileBytes) return false;
  }
  return true;
}

// A dump that could not be written whole is not left behind.
void WriteDump(DumpJob& job) {
  HANDLE file = CreateFileW(job.path, GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    job.result = kDumpFileNotCreated;
    return;
  }
  MINIDUMP_EXCEPTION_INFORMATION exception{};
  exception.ThreadId = job.threadId;
  exception.ExceptionPointers = job.exception;
  // The pointers are this process's own, read as a debugger would read them.
  exception.ClientPointers = TRUE;
  const BOOL written =
      State().writeDump(GetCurrentProcess(), GetCurrentProcessId(), file, static_cast<MINIDUMP_TYPE>(job.type),
                        job.exception ? &exception : nullptr, nullptr, nullptr);
  const DWORD writerError = GetLastError();
  const bool whole = written && DumpIsWhole(file);
  job.result = whole ? kDumpSucceeded : kDumpFunctionFailed;
  // The writer reported success, but the disk took less than it wrote.
  const DWORD error = written && !whole ? static_cast<DWORD>(ERROR_WRITE_FAULT) : writerError;
  if (!whole) DiscardOnClose(file);
  CloseHandle(file);
  SetLastError(error);
}

DWORD WINAPI DumpThread(void* parameter) {
  auto& job = *static_cast<DumpJob*>(parameter);
  WriteDump(job);
  // The last error belongs to a thread and is lost when it ends, so it travels back in the job and
  // WriteMiniDumpW sets it again for its caller.
  job.lastError = GetLastError();
  return 0;
}

}  // namespace

const DebugHelpPlaces& SystemDebugHelpPlaces() {
  // The pointers in places lead into the strings beside it, so these must be declared before it,
  // and loaded before system, which uses it. The one static object is never copied or moved, which
  // keeps the pointers valid.
  struct Names {
    std::wstring loaded = Widened(ENCODED_TEXT("DBGHELP.DLL"));
    std::wstring tools = Widened(ENCODED_TEXT("C:\\Program Files\\Debugging Tools for Windows\\dbghelp.dll"));
    std::wstring system = SystemFolderFile(loaded.c_str());
    std::string routine = EncodedText(ENCODED_TEXT("MiniDumpWriteDump")).Text();
    DebugHelpPlaces places{loaded.c_str(), tools.c_str(), system.c_str(), routine.c_str()};
  };
  static const Names names;
  return names.places;
}

bool LoadDebugHelp() { return LoadDebugHelpFrom(SystemDebugHelpPlaces()); }

bool LoadDebugHelpFrom(const DebugHelpPlaces& places) {
  DebugHelpState& state = State();
  // Once the function is found, later calls ignore their places.
  if (state.writeDump) return true;
  const HMODULE module = FindLibrary(places);
  if (!module) {
    state.libraryState = kDumpLibraryNotFound;
    return false;
  }
  state.writeDump =
      reinterpret_cast<MiniDumpWriteDumpFunction>(reinterpret_cast<void*>(GetProcAddress(module, places.routineName)));
  state.libraryState = state.writeDump ? kDumpSucceeded : kDumpExportMissing;
  return state.writeDump != nullptr;
}

namespace {

// The checks of the parameters and of the library, shared by both writers;
// kDumpSucceeded when the dump can go ahead.
std::int32_t CheckDumpRequest(const wchar_t* path, EXCEPTION_POINTERS* exception) {
  // A null path is refused too, as its length comes back as -1; null exception pointers skip the
  // check.
  if (ReadableWideStringLength(path, MAX_PATH) < 0 ||
      (exception && !IsReadableMemory(exception, sizeof(EXCEPTION_POINTERS)))) {
    return kDumpBadParameter;
  }
  DebugHelpState& state = State();
  if (!state.writeDump) {
    if (state.libraryState == kDumpNoResult) LoadDebugHelp();
    if (!state.writeDump) return state.libraryState;
  }
  return kDumpSucceeded;
}

}  // namespace

std::int32_t WriteMiniDumpW(std::int32_t dumpType, const wchar_t* path, DWORD threadId, EXCEPTION_POINTERS* exception) {
  const std::int32_t ready = CheckDumpRequest(path, exception);
  if (ready != kDumpSucceeded) return ready;
  // The job lives on this stack, so the worker must be done with it before RunOnWorkerThread
  // returns.
  DumpJob job{dumpType, path, threadId, exception, kDumpNoResult, 0};
  if (!RunOnWorkerThread(DumpThread, &job)) {
    job.result = kDumpThreadFailed;
    job.lastError = GetLastError();
  }
  SetLastError(job.lastError);
  return job.result;
}

std::int32_t WriteMiniDumpHere(std::int32_t dumpType, const wchar_t* path, DWORD threadId,
                               EXCEPTION_POINTERS* exception) {
  const std::int32_t ready = CheckDumpRequest(path, exception);
  if (ready != kDumpSucceeded) return ready;
  DumpJob job{dumpType, path, threadId, exception, kDumpNoResult, 0};
  // Runs on the caller's thread, so the last error is already where the caller reads it.
  WriteDump(job);
  return job.result;
}

std::int32_t WriteMiniDumpA(std::int32_t dumpType, const char* path, DWORD threadId, EXCEPTION_POINTERS* exception) {
  const int length = ReadableStringLength(path, MAX_PATH);
  if (length < 0) return kDumpBadParameter;
  // Two bytes for each character and for the terminator: 10 characters take 22 bytes.
  // MultiByteToWideChar is given an explicit length and adds no terminator, so the zeroed memory
  // supplies it.
  const SIZE_T bytes = 2 * static_cast<SIZE_T>(length) + 2;
  auto* wide = static_cast<wchar_t*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, bytes));
  if (!wide) return kDumpBadParameter;
  std::int32_t result = kDumpBadParameter;
  // MultiByteToWideChar fails for a length of zero, so an empty path goes on without it as an
  // empty wide string.
  if (length == 0 || MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, path, length, wide, length + 1) > 0) {
    result = WriteMiniDumpW(dumpType, wide, threadId, exception);
  }
  HeapFree(GetProcessHeap(), 0, wide);
  return result;
}
