/*
 * Runs xdotool through a helper script and reports whether it succeeded, with the waiting thread
 * still answering its windows. XInputRunner::Run starts the script, then looks for its marker file
 * and calls PumpFor between looks, so input sent to a window of this thread can be handled before
 * the run ends.
 */
#include "support/win/DriverInput.h"

#include <gtest/gtest.h>

#include <cstdio>

std::string WindowsPath(std::string path) {
  if (!path.empty() && path[0] == '/') path = "Z:" + path;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

int RunDriverTests(int argc, char** argv, int wanted, const char* usage,
                   const std::function<void(char** arguments)>& take) {
  ::testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest has taken its own flags out of argc by now, so with wanted = 2 the count must
  // be at least 3, the program name included.
  if (argc < wanted + 1) {
    std::fprintf(stderr, "usage: %s %s\n", argv[0], usage);
    return 2;
  }
  take(argv + 1);
  return RUN_ALL_TESTS();
}

void PumpFor(DWORD milliseconds) {
  const DWORD start = GetTickCount();
  for (;;) {
    MSG message;
    // The queue is emptied before the time is checked, so PumpFor(0) still handles what is
    // waiting.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    // The unsigned difference survives the wrap of the tick count: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    const DWORD elapsed = GetTickCount() - start;
    if (elapsed >= milliseconds) return;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - elapsed, QS_ALLINPUT);
  }
}

XInputRunner::XInputRunner(const std::string& xinput, const std::string& work)
    : script_(WindowsPath(xinput)), workLinux_(work), workWindows_(WindowsPath(work)) {
  CreateDirectoryA(workWindows_.c_str(), nullptr);
}

bool XInputRunner::Run(const std::string& arguments) const {
  static int count = 0;
  const std::string name = "xinput-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++count);
  const std::string marker = workWindows_ + "\\" + name;
  // A marker left under the same name would be taken for this run's result.
  DeleteFileA(marker.c_str());
  std::string commandLine = script_ + " " + workLinux_ + "/" + name + " " + arguments;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process);
  if (process.hThread) CloseHandle(process.hThread);
  if (process.hProcess) CloseHandle(process.hProcess);
  for (int i = 0; i < 500; ++i) {
    FILE* file = std::fopen(marker.c_str(), "r");
    if (file) {
      int code = -1;
      const int read = std::fscanf(file, "%d", &code);
      std::fclose(file);
      DeleteFileA(marker.c_str());
      return read == 1 && code == 0;
    }
    PumpFor(10);
  }
  ADD_FAILURE() << "xdotool " << arguments << " did not finish";
  return false;
}
