#pragma once
// A file that a crash can create and fill without the process heap. The
// usual file functions take the heap to convert the path, and a crash may
// have damaged it or left its lock held; so the system's own form of the
// path is made when the program starts, and the file is created with the
// system call that takes it as it is.

#include <windows.h>
#include <winternl.h>

#include <string>

class PreparedFile {
 public:
  // Made ready for a file at path (a drive or UNC path). False when the
  // system call is not there or the path is too long; Write then fails.
  bool Prepare(const std::wstring& path);

  // Creates the file (replacing one there; no sharing), writes bytes and
  // closes it. False when it cannot be created or written; a file that could
  // not be written whole is deleted.
  bool Write(const char* bytes, DWORD length) const;

 private:
  using CreateFunction = NTSTATUS(NTAPI*)(PHANDLE, ACCESS_MASK, POBJECT_ATTRIBUTES, PIO_STATUS_BLOCK, PLARGE_INTEGER,
                                          ULONG, ULONG, ULONG, ULONG, PVOID, ULONG);
  std::wstring systemPath_;  // "\??\C:\..." or "\??\UNC\server\..."
  UNICODE_STRING name_{};
  CreateFunction create_ = nullptr;
};
