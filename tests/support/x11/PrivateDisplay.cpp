#include "support/x11/PrivateDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

// Xorg on a loaded machine can take many seconds to load its modules.
constexpr int kStartTimeoutMs = 60000;
constexpr int kStopTimeoutMs = 10000;

// In the child: the server, detached from the test's terminal and output.
[[noreturn]] void RunServer(std::vector<std::string>& command) {
  setsid();
  const int null = open("/dev/null", O_RDWR);
  if (null >= 0) {
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
  }
  std::vector<char*> argv;
  for (std::string& part : command) argv.push_back(part.data());
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  _exit(127);
}

// The number the server writes once it accepts clients, up to the newline.
std::string ReadDisplayNumber(int fd) {
  std::string number;
  pollfd wait{fd, POLLIN, 0};
  while (poll(&wait, 1, kStartTimeoutMs) > 0) {
    char c = 0;
    if (read(fd, &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  return number;
}

// Waits for the server to end after SIGTERM, killing it when it will not.
void StopServer(pid_t server) {
  kill(server, SIGTERM);
  int status = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStopTimeoutMs);
  while (waitpid(server, &status, WNOHANG) != server) {
    if (std::chrono::steady_clock::now() > end) {
      kill(server, SIGKILL);
      waitpid(server, &status, 0);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace

PrivateDisplay::PrivateDisplay(int width, int height)
    : PrivateDisplay({"Xvfb", "-screen", "0", std::to_string(width) + "x" + std::to_string(height) + "x24",
                      "-nolisten", "tcp", "-noreset"}) {}

PrivateDisplay::PrivateDisplay(std::vector<std::string> command) {
  int report[2];
  if (pipe(report) != 0) return;
  command.push_back("-displayfd");
  command.push_back(std::to_string(report[1]));
  server_ = fork();
  if (server_ == 0) {
    close(report[0]);
    RunServer(command);
  }
  close(report[1]);
  if (server_ > 0) {
    const std::string number = ReadDisplayNumber(report[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  close(report[0]);
}

PrivateDisplay::PrivateDisplay(PrivateDisplay&& other) noexcept : server_(other.server_), name_(other.name_) {
  other.server_ = -1;
}

PrivateDisplay::~PrivateDisplay() {
  if (server_ > 0) StopServer(server_);
}
