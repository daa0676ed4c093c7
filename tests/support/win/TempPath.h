#pragma once
// Files the tests make in the temporary folder carry the test process's id,
// so that test programs running at the same time keep apart.

#include <windows.h>

#include <string>

// %TEMP%\drz-<stem>-<process id><extension>
inline std::string ProcessTempPath(const std::string& stem, const std::string& extension) {
  char folder[MAX_PATH];
  GetTempPathA(sizeof folder, folder);
  return std::string(folder) + "drz-" + stem + "-" + std::to_string(GetCurrentProcessId()) + extension;
}
