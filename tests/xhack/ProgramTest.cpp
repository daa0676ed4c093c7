// The real drizzlet on private X servers with Mesa's GLX: in a window of its
// own, in a window the test makes (-window-id), on the root window of a
// desktop of two monitors, checked by the pixels the server holds; its ends
// by the window manager's close and by SIGTERM; and its refusal of bad flags.
// GoogleTest comes before Xlib, whose None macro would rename one of its types.
#include <gtest/gtest.h>
// clang-format off
#include <X11/Xatom.h>
#include <X11/Xlib.h>
// clang-format on
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <vector>

#include "XTestBed.h"
#include "support/CaseName.h"

namespace {

// A background colour no part of the rain has, so its pixels are the clear
// colour wherever the rain leaves the picture open.
constexpr const char* kBackgroundFlag = "#400080";
constexpr unsigned long kBackground = 0x400080;
constexpr double kStartSeconds = 60.0;  // a loaded machine and a sanitized program start slowly
constexpr double kStopSeconds = 1.0;

std::vector<std::string> Command(std::vector<std::string> flags) {
  std::vector<std::string> command = {DrizzletPath(), "-background-color", kBackgroundFlag, "-density", "300"};
  command.insert(command.end(), flags.begin(), flags.end());
  return command;
}

// Whether the rectangle of the window shows mostly the background colour: drawn into.
bool ShowsScene(Display* display, Window window, int left, int top, int right, int bottom) {
  const std::optional<PixelShare> share = ReadPixels(display, window, left, top, right, bottom, kBackground);
  return share && share->near > 0.5;
}

// The share of green glyph pixels a window of rain at the defaults reaches
// within seconds (about 0.05 once settled; a blank or uniform window has none).
constexpr double kRainGreen = 0.03;

bool ShowsRain(Display* display, Window window, int width, int height) {
  const std::optional<PixelShare> share = ReadPixels(display, window, 0, 0, width, height, kBackground);
  return share && share->green > kRainGreen;
}

// The share of bright pixels in a box around a line of the intro message;
// the rain's heads at density 300 leave it below 0.01.
constexpr double kMessageBright = 0.08;

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The program ends with exit status 0 within the given seconds.
void ExpectCleanExit(ChildProcess& program, double seconds) {
  const std::optional<int> status = program.WaitForExit(seconds);
  ASSERT_TRUE(status.has_value()) << "still running after " << seconds << " s";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "wait status " << *status << "\n" << program.Stderr();
}

// SIGTERM ends the program cleanly within a second.
void ExpectCleanStopOnSigterm(ChildProcess& program) {
  const auto sent = std::chrono::steady_clock::now();
  program.Signal(SIGTERM);
  ASSERT_NO_FATAL_FAILURE(ExpectCleanExit(program, kStopSeconds + 5.0));
  EXPECT_LT(Seconds(std::chrono::steady_clock::now() - sent), kStopSeconds);
}

Window MakeWindow(Display* display, unsigned width, unsigned height) {
  const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 10, 10, width, height, 0, 0, 0);
  XMapWindow(display, window);
  XSync(display, False);
  return window;
}

TEST(DrizzletWindow, OpensItsOwnWindowDrawsAndClosesOnTheWindowManagersClose) {
  XServer server = XServer::Xvfb("800x600x24");
  ASSERT_TRUE(server.Started());
  Display* display = server.Get();
  ChildProcess program({DrizzletPath()}, server.Name());
  Window window = 0;
  ASSERT_TRUE(WaitFor([&] { return (window = WindowOfProcess(display, program.Pid())) != 0; }, kStartSeconds))
      << program.Stderr();
  // At the defaults green glyphs soon cover a good part of the picture.
  EXPECT_TRUE(WaitFor([&] { return ShowsRain(display, window, 800, 600); }, kStartSeconds)) << program.Stderr();

  // What a window manager sends when its close button is pressed.
  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = window;
  close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  XSendEvent(display, window, False, NoEventMask, &close);
  XSync(display, False);
  ExpectCleanExit(program, 10.0);
}

TEST(DrizzletWindow, DrawsIntoAGivenWindowFollowsItsSizeRedrawsWhatWasCoveredAndStopsOnSigterm) {
  XServer server = XServer::Xvfb("1024x768x24");
  ASSERT_TRUE(server.Started());
  Display* display = server.Get();
  const Window window = MakeWindow(display, 320, 240);
  ChildProcess program(Command({"-window-id", std::to_string(window)}), server.Name());
  ASSERT_TRUE(WaitFor([&] { return ShowsScene(display, window, 0, 0, 320, 240); }, kStartSeconds)) << program.Stderr();

  // Grown, the window is drawn to its new corner, not only the old part.
  XResizeWindow(display, window, 640, 480);
  XSync(display, False);
  EXPECT_TRUE(WaitFor([&] { return ShowsScene(display, window, 320, 240, 640, 480); }, 20.0));

  // A window laid over part of it and taken away leaves that part black
  // until the program draws it again.
  const Window cover = MakeWindow(display, 300, 200);
  XDestroyWindow(display, cover);
  XSync(display, False);
  EXPECT_TRUE(WaitFor([&] { return ShowsScene(display, window, 0, 0, 290, 190); }, 20.0));

  ExpectCleanStopOnSigterm(program);
}

TEST(DrizzletWindow, StopsCleanlyOnSigint) {
  XServer server = XServer::Xvfb("640x480x24");
  ASSERT_TRUE(server.Started());
  const Window window = MakeWindow(server.Get(), 200, 150);
  ChildProcess program(Command({"-window-id", std::to_string(window), "-frame-rate", "1"}), server.Name());
  ASSERT_TRUE(WaitFor([&] { return ShowsScene(server.Get(), window, 0, 0, 200, 150); }, kStartSeconds));
  // At one frame per second the signal comes in the middle of a wait.
  program.Signal(SIGINT);
  ExpectCleanExit(program, kStopSeconds + 5.0);
}

// A desktop that draws its background into a virtual root (a top-level
// window named by its __SWM_VROOT property) gets the rain there with -root.
TEST(DrizzletRoot, DrawsIntoTheVirtualRootOfADesktop) {
  XServer server = XServer::Xvfb("800x600x24");
  ASSERT_TRUE(server.Started());
  Display* display = server.Get();
  const Window desktop = MakeWindow(display, 400, 300);
  const long named = static_cast<long>(desktop);
  XChangeProperty(display, desktop, XInternAtom(display, "__SWM_VROOT", False), XA_WINDOW, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&named), 1);
  XSync(display, False);
  ChildProcess program(Command({"-root"}), server.Name());
  ASSERT_TRUE(WaitFor([&] { return ShowsScene(display, desktop, 0, 0, 400, 300); }, kStartSeconds)) << program.Stderr();
  ExpectCleanStopOnSigterm(program);
}

// The root window of a desktop of two monitors (1280 x 1024 and 1024 x 768
// to its right, tops aligned): each shows the whole picture at its own size,
// which the intro message's upper line tells, drawn at 38 to 47 % of the
// height of its viewport. Under Xinerama the part of the root that no monitor
// shows has no pixels to read.
TEST(DrizzletRoot, DrawsEveryMonitorOfTheRootWindow) {
  XServer server = XServer::Xorg(DRZ_TWO_MONITORS_CONFIG, DRZ_TEST_OUTPUT "/two-monitors-xorg");
  ASSERT_TRUE(server.Started());
  Display* display = server.Get();
  const Window root = DefaultRootWindow(display);
  ChildProcess program(Command({"-root"}), server.Name());
  ASSERT_TRUE(WaitFor([&] { return ShowsScene(display, root, 0, 0, 1280, 1024); }, kStartSeconds)) << program.Stderr();
  EXPECT_TRUE(WaitFor([&] { return ShowsScene(display, root, 1280, 0, 2304, 768); }, 20.0));
  // The message shows for the first 8 seconds of the run.
  EXPECT_TRUE(WaitFor(
      [&] {
        const std::optional<PixelShare> line = ReadPixels(display, root, 1450, 295, 2150, 355, kBackground);
        return line && line->bright > kMessageBright;
      },
      6.0));
  ExpectCleanStopOnSigterm(program);
}

// In this tree the program is built with AddressSanitizer and
// UndefinedBehaviorSanitizer: half a minute at the defaults (density 10000,
// 3D glyphs, sparks, noise and lines) must end clean, leaks included.
TEST(DrizzletSanitized, HalfAMinuteAtTheDefaultsEndsWithoutAFinding) {
  XServer server = XServer::Xvfb("1024x768x24");
  ASSERT_TRUE(server.Started());
  ChildProcess program({DrizzletPath(), "-fps"}, server.Name());
  Window window = 0;
  ASSERT_TRUE(WaitFor([&] { return (window = WindowOfProcess(server.Get(), program.Pid())) != 0; }, kStartSeconds))
      << program.Stderr();
  EXPECT_FALSE(WaitFor([&] { return !program.Running(); }, 30.0)) << program.Stderr();
  program.Signal(SIGTERM);
  ASSERT_NO_FATAL_FAILURE(ExpectCleanExit(program, 60.0));
  const std::string text = program.Stderr();
  EXPECT_EQ(text.find("Sanitizer"), std::string::npos) << text;
  EXPECT_EQ(text.find("runtime error"), std::string::npos) << text;
  EXPECT_NE(text.find("frames per second"), std::string::npos) << text;
}

struct BadFlagCase {
  const char* name;
  std::vector<std::string> flags;
  const char* starts;  // the one line on standard error starts so
};
DRZ_PRINT_CASE_BY_NAME(BadFlagCase)

class DrizzletBadFlags : public ::testing::TestWithParam<BadFlagCase> {};

TEST_P(DrizzletBadFlags, ExitWithStatus2AndOneLineNamingTheFlag) {
  const BadFlagCase& c = GetParam();
  std::vector<std::string> command = {DrizzletPath()};
  command.insert(command.end(), c.flags.begin(), c.flags.end());
  // No display: the command line is judged before the display is opened.
  ChildProcess program(command, "", {"DISPLAY="});
  const std::optional<int> status = program.WaitForExit(30.0);
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 2);
  const std::string text = program.Stderr();
  EXPECT_EQ(text.rfind(c.starts, 0), 0u) << text;
  EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
}

const BadFlagCase kBadFlags[] = {
    {"density", {"-density", "40000"}, "drizzlet: -density: '40000' is not a whole number from 0 to 30000"},
    {"zoom speed", {"-fps", "-zoom-speed", "fast"}, "drizzlet: -zoom-speed: 'fast' is not a number from -100.0"},
    {"unknown", {"-rain"}, "drizzlet: unknown flag '-rain'"},
};
INSTANTIATE_TEST_SUITE_P(Program, DrizzletBadFlags, ::testing::ValuesIn(kBadFlags), CaseName<BadFlagCase>);

}  // namespace
