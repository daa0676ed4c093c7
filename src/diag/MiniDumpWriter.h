#pragma once
// Writing a minidump of this process with the system's debug-help library,
// which is looked up only when a dump is wanted and never unloaded.
//
// The library comes from the first of three places: the one already loaded in
// the process, the debugging tools' folder, the system folder. A failed search
// is not repeated. The dump itself is written on a thread of its own while
// the caller waits: a crashed thread may have too little stack left for it.

#include <windows.h>

#include <cstdint>

#include "diag/DumpResult.h"

// Minidump with handle data.
inline constexpr std::int32_t kCrashDumpType = 4;

// Where the debug-help library is looked for, in order: a module of this name
// already loaded, then the two files; and the name of its dump routine.
struct DebugHelpPlaces {
  const wchar_t* loadedName;
  const wchar_t* toolsFile;
  const wchar_t* systemFile;
  const char* routineName;
};

// The places of a user's system. Decoded when first asked; ask once before
// any crash so that a crash does not decode texts.
const DebugHelpPlaces& SystemDebugHelpPlaces();

// Makes the dump function available, searching the given places (the
// system's by default) the first time. True when it is there.
bool LoadDebugHelp();
bool LoadDebugHelpFrom(const DebugHelpPlaces& places);

// Writes the dump to path (replacing a file there) and returns a DumpResult;
// the last error is the writer's. kDumpBadParameter for a path that is not a
// readable string of at most MAX_PATH characters, or exception pointers that
// are given but unreadable. Exception pointers are optional.
std::int32_t WriteMiniDumpW(std::int32_t dumpType, const wchar_t* path, DWORD threadId, EXCEPTION_POINTERS* exception);
// The same without a thread of its own, for a caller that is already on a
// fresh thread: a crash that damaged the heap may leave no new thread
// startable.
std::int32_t WriteMiniDumpHere(std::int32_t dumpType, const wchar_t* path, DWORD threadId,
                               EXCEPTION_POINTERS* exception);
// The same with a path in the ANSI code page.
std::int32_t WriteMiniDumpA(std::int32_t dumpType, const char* path, DWORD threadId, EXCEPTION_POINTERS* exception);
