#pragma once
// Where a crash leaves its minidump and its message: next to the program
// when its folder takes new files, otherwise in a folder named after the
// product in the user's local application data (a screen saver usually lives
// in the system folder, which a normal user cannot write to).
// Both files are named "QVRN " and the program's crash base name, with the
// extensions ".dmp" and ".log".

#include <string>

struct CrashFilePaths {
  std::wstring folder;  // ends in a backslash
  std::wstring dump;
  std::wstring log;
};

// The program's folder up to and including its last backslash; empty when
// the module's path cannot be had.
std::wstring ProgramFolder();

// The crash files for a program in programFolder (empty: no folder known).
CrashFilePaths ChooseCrashFiles(const std::wstring& programFolder);

// The two paths for this program.
std::wstring DumpFilePath();
std::wstring LogFilePath();
