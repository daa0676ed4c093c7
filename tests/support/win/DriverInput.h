#pragma once
// Support of test drivers that run a real program of this build under Wine:
// Linux paths as Wine sees them, answering the driver's own messages while it
// waits, and real X input through xdotool on the test display.

#include <windows.h>

#include <functional>
#include <string>

// A Linux path as a Windows path through drive Z:, which maps to /.
std::string WindowsPath(std::string path);

// The main of a driver program: GoogleTest takes its own arguments first;
// the program's own must then number at least `wanted`, or the usage (their
// names) is shown and the result is 2. take receives them before the tests run.
int RunDriverTests(int argc, char** argv, int wanted, const char* usage,
                   const std::function<void(char** arguments)>& take);

// Answers this thread's window messages for the given time. A window of
// another process that this thread owns or parents needs it.
void PumpFor(DWORD milliseconds);

// Runs xdotool on the test display through a helper script and waits until
// it is done. Wine starts Linux programs but gives no handle to wait on, so
// the script leaves a marker file with xdotool's exit code in the work folder.
class XInputRunner {
 public:
  XInputRunner() = default;
  // xinput: the helper script's Linux path; work: a Linux folder for markers.
  XInputRunner(const std::string& xinput, const std::string& work);

  bool Run(const std::string& arguments) const;

 private:
  std::string script_;  // Windows path of the helper script
  std::string workLinux_;
  std::string workWindows_;
};
