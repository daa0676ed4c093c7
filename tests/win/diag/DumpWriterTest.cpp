// Writing a minidump with the system's debug-help library, and the checks
// made of what the writer is given.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "diag/MiniDumpWriter.h"
#include "support/win/MiniDumpFile.h"

namespace {

std::wstring TempFile(const wchar_t* name) {
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  return std::wstring(folder) + name;
}

// The tests share one file name, so TearDown deletes the file after each; where a test made none,
// the delete just fails. A failed ASSERT in SetUp skips the test body, which could not write a
// dump without the library.
class DumpWriterTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(LoadDebugHelp()); }
  void TearDown() override { DeleteFileW(path_.c_str()); }
  std::wstring path_ = TempFile(L"drizzlet dump writer test.dmp");
};

TEST_F(DumpWriterTest, WritesADumpWithTheExceptionGiven) {
  // No exception is raised: the record is filled by hand, and finding the same code in the file
  // shows that the writer stored what it was given.
  EXCEPTION_RECORD record{};
  record.ExceptionCode = 0xE0000042;
  CONTEXT context{};
  context.ContextFlags = CONTEXT_FULL;
  // Fills in this thread's real registers, so the dump gets a usable context instead of zeros.
  RtlCaptureContext(&context);
  EXCEPTION_POINTERS pointers{&record, &context};
  EXPECT_EQ(WriteMiniDumpW(kCrashDumpType, path_.c_str(), GetCurrentThreadId(), &pointers), kDumpSucceeded);
  const MiniDumpSummary dump = ReadMiniDump(path_);
  EXPECT_TRUE(dump.signatureOk);
  ASSERT_TRUE(dump.hasException);
  EXPECT_EQ(dump.exceptionCode, 0xE0000042u);
  EXPECT_EQ(dump.threadId, GetCurrentThreadId());
}

TEST_F(DumpWriterTest, WritesADumpWithoutAnExceptionAndReplacesAnOldFile) {
  HANDLE old = CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(old, "old", 3, &written, nullptr);
  // The file was opened without sharing, so the writer could not replace it while this handle is
  // open.
  CloseHandle(old);
  EXPECT_EQ(WriteMiniDumpW(kCrashDumpType, path_.c_str(), GetCurrentThreadId(), nullptr), kDumpSucceeded);
  const MiniDumpSummary dump = ReadMiniDump(path_);
  // The three bytes "old" are no dump signature, so a valid one means the old content is gone.
  EXPECT_TRUE(dump.signatureOk);
  EXPECT_FALSE(dump.hasException);
}

TEST_F(DumpWriterTest, TakesAnAnsiPath) {
  const std::string ansi(path_.begin(), path_.end());
  EXPECT_EQ(WriteMiniDumpA(kCrashDumpType, ansi.c_str(), GetCurrentThreadId(), nullptr), kDumpSucceeded);
  EXPECT_TRUE(ReadMiniDump(path_).signatureOk);
}

TEST_F(DumpWriterTest, RefusesWhatItCannotRead) {
  const std::wstring tooLong(MAX_PATH + 1, L'a');
  const std::string tooLongAnsi(MAX_PATH + 1, 'a');
  // Addresses 8 and 16 lie in the lowest part of the address space, which Windows keeps unmapped.
  // Reading them faults, so the writer has to report a bad parameter instead of crashing.
  auto* unreadable = reinterpret_cast<EXCEPTION_POINTERS*>(16);
  const DWORD thread = GetCurrentThreadId();
  EXPECT_EQ(WriteMiniDumpW(kCrashDumpType, nullptr, thread, nullptr), kDumpBadParameter);
  EXPECT_EQ(WriteMiniDumpW(kCrashDumpType, reinterpret_cast<const wchar_t*>(8), thread, nullptr), kDumpBadParameter);
  EXPECT_EQ(WriteMiniDumpW(kCrashDumpType, tooLong.c_str(), thread, nullptr), kDumpBadParameter);
  EXPECT_EQ(WriteMiniDumpW(kCrashDumpType, path_.c_str(), thread, unreadable), kDumpBadParameter);
  EXPECT_EQ(WriteMiniDumpA(kCrashDumpType, reinterpret_cast<const char*>(8), thread, nullptr), kDumpBadParameter);
  EXPECT_EQ(WriteMiniDumpA(kCrashDumpType, tooLongAnsi.c_str(), thread, nullptr), kDumpBadParameter);
  // The call with unreadable pointers was given this good path, so a refusal must leave no file
  // behind.
  EXPECT_EQ(GetFileAttributesW(path_.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(DumpWriterTest, SaysWhenTheFileCannotBeCreated) {
  EXPECT_EQ(WriteMiniDumpW(kCrashDumpType, L"C:\\no such folder\\x.dmp", GetCurrentThreadId(), nullptr),
            kDumpFileNotCreated);
}

}  // namespace
