#pragma once
// One run of a program of this build, started by a test driver and ended by
// force when the test leaves it running.

#include <windows.h>

#include <string>

class ProgramProcess {
 public:
  // Starts "program" with the arguments; a failure is a test failure.
  ProgramProcess(const std::string& program, const std::string& arguments);
  ~ProgramProcess();
  ProgramProcess(const ProgramProcess&) = delete;
  ProgramProcess& operator=(const ProgramProcess&) = delete;

  bool IsRunning() const;
  // Waits for the end of the process, answering this thread's messages.
  bool WaitForExit(DWORD milliseconds) const;
  DWORD ExitCode() const;
  DWORD ProcessId() const { return process_.dwProcessId; }
  // The process handle (null when it did not start), for the tests that act on the process itself.
  HANDLE Handle() const { return process_.hProcess; }

 private:
  PROCESS_INFORMATION process_{};
};
