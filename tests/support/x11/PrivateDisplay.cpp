#include "x11/PrivateDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace {

constexpr int kStartTimeoutMs = 10000;

// In the child: the server, detached from the test's terminal and output,
// writing its display number to reportFd.
[[noreturn]] void RunServer(int reportFd, int width, int height) {
  setsid();
  const int null = open("/dev/null", O_RDWR);
  if (null >= 0) {
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
  }
  const std::string fd = std::to_string(reportFd);
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
         static_cast<char*>(nullptr));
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

}  // namespace

PrivateDisplay::PrivateDisplay(int width, int height) {
  int report[2];
  if (pipe(report) != 0) return;
  server_ = fork();
  if (server_ == 0) {
    close(report[0]);
    RunServer(report[1], width, height);
  }
  close(report[1]);
  if (server_ > 0) {
    const std::string number = ReadDisplayNumber(report[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  close(report[0]);
}

PrivateDisplay::~PrivateDisplay() {
  if (server_ <= 0) return;
  kill(server_, SIGTERM);
  int status = 0;
  waitpid(server_, &status, 0);
}
