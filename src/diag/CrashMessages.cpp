/*
 * Builds the crash texts ahead of time, so that later they are only picked and copied.
 * ComposeCrashMessages decodes each format and gives it to Prepare, which puts the dump path in
 * and leaves at most one gap, for the name of the dump result. At a crash, CrashMessageFor chooses
 * a prepared text by result code and JoinCrashText copies it into the caller's buffer.
 * ComposeCrashMessages and PreviousCrashText build strings on the heap, so they belong outside the
 * crash itself.
 */
#include "diag/CrashMessages.h"

#include <vector>

#include "COMMON/EncodedText.h"
#include "COMMON/ProductTexts.h"
#include "diag/DumpResult.h"

namespace {

constexpr char kPlaceholder[] = "%s";

// The text split at every "%s" of the format (not of what fills them).
std::vector<std::string> SplitAtPlaceholders(const std::string& format) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t at; (at = format.find(kPlaceholder, start)) != std::string::npos; start = at + 2) {
    pieces.push_back(format.substr(start, at - start));
  }
  // The rest after the last placeholder is added even when empty, so there is one piece more than
  // placeholders and pieces[0] exists for any format: "a %s b" gives "a " and " b".
  pieces.push_back(format.substr(start));
  return pieces;
}

// Fills the first placeholder with the dump path; the second, if any, is the
// place of the result name.
PreparedCrashText Prepare(const std::string& format, const std::string& dumpPath) {
  const std::vector<std::string> pieces = SplitAtPlaceholders(format);
  PreparedCrashText text;
  text.head = pieces[0];
  if (pieces.size() > 1) text.head += dumpPath + pieces[1];
  // One placeholder gives two pieces: head is then the whole message and tail stays empty. The
  // failed message has two, so head ends with "could not be created was " and tail starts with ".
  // Please email".
  text.namesResult = pieces.size() > 2;
  for (std::size_t i = 2; i < pieces.size(); ++i) text.tail += pieces[i];
  return text;
}

std::string Decoded(const char* encoded) { return EncodedText(encoded).Text(); }

// The two messages about the debug-help library differ in one clause.
std::string LibraryMessage(const char* clause) {
  // The clause already gives the reason, so the only placeholder in these parts is the one for the
  // dump path. The clause must come in encoded, as it is decoded here.
  return Decoded(ENCODED_TEXT(
             "A fatal program error occurred, unfortunately the file \"%s\" could not be created to allow us to "
             "debug and fix the problem.  The reason the file could not be created was because the file "
             "DBGHELP.DLL ")) +
         Decoded(clause) +
         Decoded(ENCODED_TEXT(
             "\r\n\r\nIf you would like to help us in fixing this problem by issuing a report, then all you have "
             "to do is download and install the Microsoft Debugging Tools for your operating system.  Available "
             "at:\r\n\r\n")) +
         Decoded(ProductTexts::DebuggingToolsPage()) +
         Decoded(
             ENCODED_TEXT("\r\n\r\nAfter you have installed the debug tools simply run this program again to obtain a "
                          "diagnostic file which you can send to us."));
}

}  // namespace

CrashMessages ComposeCrashMessages(const std::string& dumpPath) {
  const std::string support = Decoded(ProductTexts::SupportMailAddress());
  CrashMessages messages;
  messages.written = Prepare(
      Decoded(ENCODED_TEXT("A fatal program error occurred, the file \"%s\" has been created which contains details "
                           "about the program error and will allow us to debug and fix the problem.  Please email "
                           "this file to ")) +
          support +
          Decoded(ENCODED_TEXT(" at your earliest convenience, thank you.  You may be able to fix the problem now by "
                               "installing the latest video card drivers, outdated drivers count for a large "
                               "percentage of OpenGL problems.")),
      dumpPath);
  messages.noLibrary = Prepare(LibraryMessage(ENCODED_TEXT("is not on your system.")), dumpPath);
  messages.wrongLibrary = Prepare(LibraryMessage(ENCODED_TEXT("is the wrong version on your system.")), dumpPath);
  messages.failed = Prepare(
      Decoded(ENCODED_TEXT("A fatal program error occurred, unfortunately the file \"%s\" could not be created to "
                           "allow us to debug and fix the problem.  The reason the file could not be created was "
                           "%s.  Please email a screenshot of this dialog as well as steps to reproduce the error "
                           "to ")) +
          support + Decoded(ENCODED_TEXT(" so we can look into this issue, thank you.")),
      dumpPath);
  return messages;
}

// Codes without a text of their own, such as kDumpThreadFailed, and unknown codes share the failed
// message, where the name put in later tells them apart. The result refers into messages, which
// must outlive it.
const PreparedCrashText& CrashMessageFor(const CrashMessages& messages, std::int32_t dumpResult) {
  switch (dumpResult) {
    case kDumpSucceeded: return messages.written;
    case kDumpLibraryNotFound: return messages.noLibrary;
    case kDumpExportMissing: return messages.wrongLibrary;
    default: return messages.failed;
  }
}

std::size_t JoinCrashText(const PreparedCrashText& text, const char* name, char* out, std::size_t capacity) {
  // A capacity of zero has no room even for the terminator, so out is not touched.
  if (capacity == 0) return 0;
  std::size_t length = 0;
  auto append = [&](const char* part, std::size_t size) {
    // One place stays free for the terminator: with capacity 5 and the head "abcdef", "abcd" is
    // copied, length stops at 4 and later parts add nothing.
    for (std::size_t i = 0; i < size && length + 1 < capacity; ++i) out[length++] = part[i];
  };
  append(text.head.data(), text.head.size());
  if (text.namesResult) {
    // A null name counts as empty; the tail still follows the head.
    std::size_t nameLength = 0;
    while (name && name[nameLength]) ++nameLength;
    append(name, nameLength);
    append(text.tail.data(), text.tail.size());
  }
  out[length] = 0;
  return length;
}

std::string PreviousCrashText(const std::string& logContent) {
  return Decoded(ENCODED_TEXT("A fatal program error occurred the last time this program was run.  The details of "
                              "the error are below.\r\n\r\n")) +
         logContent;
}
