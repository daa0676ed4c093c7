/*
 * Starts a program, watches it through its process handle and ends it in the destructor if it
 * still runs. A null handle stands for a failed start, and the waiting methods then report neither
 * running nor exited.
 */
#include "support/win/ProgramProcess.h"

#include <gtest/gtest.h>

#include "support/win/DriverInput.h"

ProgramProcess::ProgramProcess(const std::string& program, const std::string& arguments) {
  std::string commandLine = "\"" + program + "\" " + arguments;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_)) {
    ADD_FAILURE() << "CreateProcess failed: " << GetLastError();
    process_ = PROCESS_INFORMATION{};
  }
}

ProgramProcess::~ProgramProcess() {
  if (process_.hProcess == nullptr) return;
  // The wait after the forced end is bounded, so a process that will not go holds the test for at
  // most five seconds.
  if (IsRunning()) {
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, 5000);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

bool ProgramProcess::IsRunning() const {
  return process_.hProcess != nullptr && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

bool ProgramProcess::WaitForExit(DWORD milliseconds) const {
  const DWORD start = GetTickCount();
  while (IsRunning()) {
    const DWORD elapsed = GetTickCount() - start;
    if (elapsed >= milliseconds) return false;
    HANDLE process = process_.hProcess;
    // Wakes at the process's end or at new input; PumpFor(0) then answers the messages without
    // using up the remaining time.
    MsgWaitForMultipleObjects(1, &process, FALSE, milliseconds - elapsed, QS_ALLINPUT);
    PumpFor(0);
  }
  return process_.hProcess != nullptr;
}

DWORD ProgramProcess::ExitCode() const {
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}
