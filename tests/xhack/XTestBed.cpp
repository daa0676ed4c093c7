/*
 * Gives a test an X server to draw on, a program running against it, and figures about what the
 * program drew. A server object opens a connection to its display; a child process is then started
 * with DISPLAY naming that server, its window is looked up by process id, and a rectangle of the
 * window is measured by colour. The wait for the server's connection and the wait for a child's
 * exit share one polling loop with a deadline, so a slow start is waited out and a hang still
 * ends. The server and child objects release their connection, process and pipe when destroyed.
 */
#include "XTestBed.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

#include "support/PixelKinds.h"
#include "xhack/WindowProperty.h"

extern char** environ;

namespace {

// An upper bound only: the wait ends as soon as a connection opens.
constexpr double kServerStartSeconds = 60.0;

// Xlib's default handler ends the program on a protocol error; this one lets the failed call
// return instead.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// The steady clock keeps a change of the system time from stretching or cutting a wait.
double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// The pointers lead into the strings' own buffers, so texts must outlive the result and stay
// unchanged. The null at the end is how execve finds the end of a list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The environment with DISPLAY replaced (when display is not empty) and the
// extra NAME=VALUE entries added.
std::vector<std::string> Environment(const std::string& display, const std::vector<std::string>& extra) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    // The eight characters compared include the equals sign, so a variable whose name merely
    // begins with DISPLAY is kept.
    if (!display.empty() && std::strncmp(*entry, "DISPLAY=", 8) == 0) continue;
    entries.emplace_back(*entry);
  }
  if (!display.empty()) entries.push_back("DISPLAY=" + display);
  entries.insert(entries.end(), extra.begin(), extra.end());
  return entries;
}

// In a child before exec: standard input and output (and standard error,
// unless it goes to errorFd) on /dev/null.
void QuietStandardFiles(int errorFd) {
  const int null = open("/dev/null", O_RDWR);
  dup2(null, STDIN_FILENO);
  dup2(null, STDOUT_FILENO);
  dup2(errorFd >= 0 ? errorFd : null, STDERR_FILENO);
}

}  // namespace

// The condition is tested before the deadline, so it is tried at least once even with zero
// seconds. With 0.12 seconds and a quick condition the tries come at about 0, 50, 100 and 150 ms,
// the last one just past the deadline.
bool WaitFor(const std::function<bool()>& condition, double seconds) {
  const double end = Now() + seconds;
  for (;;) {
    if (condition()) return true;
    if (Now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

XServer XServer::Xvfb(const std::string& screen) { return XServer(PrivateDisplay({"xvfb", screen, "-ac"})); }

XServer XServer::Xorg(const std::string& config, const std::string& folder) {
  return XServer(PrivateDisplay({"xorg", config, "-ac"}, folder));
}

XServer::XServer(PrivateDisplay server) : server_(std::move(server)) {
  // Without a name there is nothing to connect to; display_ stays null and Started() reports
  // false.
  if (server_.Name().empty()) return;
  WaitFor([&] { return (display_ = XOpenDisplay(server_.Name().c_str())) != nullptr; }, kServerStartSeconds);
}

XServer::XServer(XServer&& other) noexcept : server_(std::move(other.server_)), display_(other.display_) {
  // Both objects would otherwise close the same connection.
  other.display_ = nullptr;
}

XServer::~XServer() {
  // This body runs before server_ is destroyed, so the connection closes while the server object
  // still exists.
  if (display_ != nullptr) XCloseDisplay(display_);
}

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::string& display,
                           const std::vector<std::string>& extraEnvironment) {
  // The strings and pointer lists are built before the fork, which leaves the child only plain
  // system calls before exec. No PATH search takes place, so the first entry of command must be
  // the program's path.
  std::vector<std::string> arguments = command;
  std::vector<std::string> environment = Environment(display, extraEnvironment);
  std::vector<char*> argv = Pointers(arguments);
  std::vector<char*> envp = Pointers(environment);
  int fds[2];
  if (pipe(fds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    QuietStandardFiles(fds[1]);
    execve(argv[0], argv.data(), envp.data());
    // Reached only when execve fails. _exit skips the parent's exit handlers and buffered output,
    // which the child holds copies of.
    _exit(127);
  }
  // While the parent held a write end, reading the pipe could never reach its end.
  close(fds[1]);
  stderrPipe_ = fds[0];
  // Lets Stderr() return what has arrived so far while the child still runs.
  fcntl(stderrPipe_, F_SETFL, O_NONBLOCK);
}

ChildProcess::~ChildProcess() {
  // A stored status means the child was already reaped and its pid may belong to another process,
  // so it is not signalled again.
  if (pid_ > 0 && !status_) {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  if (stderrPipe_ >= 0) close(stderrPipe_);
}

void ChildProcess::Signal(int signal) const { kill(pid_, signal); }

bool ChildProcess::Running() {
  if (status_) return false;
  int status = 0;
  // A child can be reaped only once, so the status is kept for later calls. With WNOHANG the
  // result is 0 while the child runs.
  if (waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
  return !status_;
}

std::optional<int> ChildProcess::WaitForExit(double seconds) {
  // Running() stores the status as a side effect; after a timeout the result is empty and the
  // child goes on running.
  WaitFor([&] { return !Running(); }, seconds);
  return status_;
}

std::string ChildProcess::Stderr() {
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(stderrPipe_, buffer, sizeof buffer);
    if (got > 0) {
      stderr_.append(buffer, static_cast<std::size_t>(got));
    } else {
      // Ends both at the end of the pipe and when nothing is waiting just now; earlier text stays
      // in stderr_.
      break;
    }
  }
  return stderr_;
}

std::optional<PixelShare> ReadPixels(Display* display, Window window, int left, int top, int right, int bottom,
                                     unsigned long rgb) {
  // A window found by its property may not be viewable yet, or be gone
  // already; reading it then fails with BadMatch or BadWindow, which means
  // no picture yet rather than the end of the test program.
  XSync(display, False);
  const XErrorHandler previous = XSetErrorHandler(IgnoreXError);
  XImage* image = XGetImage(display, window, left, top, static_cast<unsigned>(right - left),
                            static_cast<unsigned>(bottom - top), AllPlanes, ZPixmap);
  // Brings in any outstanding error while the ignoring handler is still set.
  XSync(display, False);
  XSetErrorHandler(previous);
  if (image == nullptr) return std::nullopt;
  PixelShare share;
  const int r0 = static_cast<int>((rgb >> 16) & 0xFF), g0 = static_cast<int>((rgb >> 8) & 0xFF),
            b0 = static_cast<int>(rgb & 0xFF);
  // The tallies become shares at the end: 50 green pixels in a 20 by 10 rectangle give 0.25. The
  // rectangle must not be empty.
  const double count = static_cast<double>(right - left) * (bottom - top);
  for (int y = 0; y < bottom - top; ++y) {
    for (int x = 0; x < right - left; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      const int r = static_cast<int>((pixel >> 16) & 0xFF), g = static_cast<int>((pixel >> 8) & 0xFF),
                b = static_cast<int>(pixel & 0xFF);
      // The four tests are independent, so one pixel can count in several. For a channel asked for
      // as 128, values from 105 to 151 are near.
      if (std::abs(r - r0) < 24 && std::abs(g - g0) < 24 && std::abs(b - b0) < 24) share.near += 1;
      if (r < 16 && g < 16 && b < 16) share.black += 1;
      if (IsGlyphGreen(r, g, b)) share.green += 1;
      if (IsBright(r, g, b)) share.bright += 1;
    }
  }
  XDestroyImage(image);
  share.near /= count;
  share.black /= count;
  share.green /= count;
  share.bright /= count;
  return share;
}

Window WindowOfProcess(Display* display, pid_t pid) {
  // False makes the server create the atom if no client has used the name yet.
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  for (const Window window : TopLevelWindows(display)) {
    if (OneValueProperty(display, window, pidAtom, XA_CARDINAL) == static_cast<unsigned long>(pid)) return window;
  }
  return 0;
}

std::string DrizzletPath() { return DRZ_DRIZZLET; }
