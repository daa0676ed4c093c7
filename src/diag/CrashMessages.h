#pragma once
// The texts the crash handler shows or leaves in its log, prepared while the
// program starts so that a crash only picks one and, for the last, puts the
// name of the dump result in place: nothing needs the heap then.
//
// Written: the dump was created, please send it. No library / wrong library:
// no debug-help library, or one without the dump function, with the page of
// the debugging tools. Failed: the dump could not be made, for the reason
// named.

#include <cstddef>
#include <cstdint>
#include <string>

// One message, split where the dump result's name goes in the one that has it.
struct PreparedCrashText {
  std::string head;
  bool namesResult = false;
  std::string tail;
};

struct CrashMessages {
  PreparedCrashText written;
  PreparedCrashText noLibrary;
  PreparedCrashText wrongLibrary;
  PreparedCrashText failed;
};

// The four messages naming dumpPath (UTF-8) and the product's addresses.
CrashMessages ComposeCrashMessages(const std::string& dumpPath);

// The message for a dump result code.
const PreparedCrashText& CrashMessageFor(const CrashMessages& messages, std::int32_t dumpResult);

// Joins head, name and tail into out (at most capacity characters with the
// terminator; a longer text is cut). Returns the length written. Uses no heap.
std::size_t JoinCrashText(const PreparedCrashText& text, const char* name, char* out, std::size_t capacity);

// What the next settings run shows for a crash log's content.
std::string PreviousCrashText(const std::string& logContent);
