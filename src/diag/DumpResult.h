#pragma once
// What became of a minidump: the result codes of the dump writer. The code of
// success doubles as the state of a debug-help library that is ready.

#include <cstdint>

enum DumpResult : std::int32_t {
  kDumpNoResult = 0,         // nothing was produced
  kDumpThreadFailed = 1,     // the writer's thread could not be started
  kDumpSucceeded = 2,        // the file was written; also: library ready
  kDumpFunctionFailed = 3,   // the library's dump function reported failure
  kDumpFileNotCreated = 4,   // the dump file could not be created
  kDumpExportMissing = 5,    // a debug-help library without the dump function
  kDumpLibraryNotFound = 6,  // no debug-help library anywhere
  kDumpBadParameter = 7,     // the path or the exception data is unreadable
};

// The code's name as the crash message shows it ("DUMP_SUCCEEDED", ...);
// "INVALID_ERROR" for any code outside the list. Static text: safe to call
// while the process is crashing.
const char* DumpResultName(std::int32_t code);
