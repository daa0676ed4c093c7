// The real drizzlet on private X servers with Mesa's GLX: in a window of its
// own, in a window the test makes (-window-id), on the root window of a
// desktop of two monitors, checked by the pixels the server holds; its ends
// by the window manager's close and by SIGTERM; and its refusal of bad flags.
// GoogleTest comes before Xlib, whose None macro would rename one of its types.
#include <gtest/gtest.h>
// clang-format off
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
// clang-format on
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "XTestBed.h"
#include "support/CaseName.h"
#include "support/GlyphSheet.h"
#include "support/MessageCells.h"
#include "support/PictureWriters.h"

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

// The window going away under the program (as XScreenSaver's daemon destroys
// it when the saver is dismissed), whatever the frame was doing, ends the run
// quietly with status 0: no X error on standard error.
struct GoneWindowCase {
  const char* name;
  const char* frameRate;
  double drawSeconds;  // before the window is destroyed
};
DRZ_PRINT_CASE_BY_NAME(GoneWindowCase)

class DrizzletGoneWindow : public ::testing::TestWithParam<GoneWindowCase> {};

TEST_P(DrizzletGoneWindow, EndsWithStatus0AndNoXError) {
  const GoneWindowCase& c = GetParam();
  XServer server = XServer::Xvfb("640x480x24");
  ASSERT_TRUE(server.Started());
  Display* display = server.Get();
  const Window window = MakeWindow(display, 320, 240);
  ChildProcess program(Command({"-window-id", std::to_string(window), "-frame-rate", c.frameRate}), server.Name());
  ASSERT_TRUE(WaitFor([&] { return ShowsScene(display, window, 0, 0, 320, 240); }, kStartSeconds)) << program.Stderr();
  WaitFor([] { return false; }, c.drawSeconds);
  XDestroyWindow(display, window);
  XSync(display, False);
  ExpectCleanExit(program, 20.0);
  const std::string text = program.Stderr();
  EXPECT_EQ(text.find("X Error"), std::string::npos) << text;
}

const GoneWindowCase kGoneWindows[] = {
    {"uncapped at once", "0", 0.0},         {"uncapped after a while", "0", 1.5},  {"uncapped later still", "0", 2.3},
    {"at 30 frames per second", "30", 0.7}, {"at one frame per second", "1", 0.5},
};
INSTANTIATE_TEST_SUITE_P(Program, DrizzletGoneWindow, ::testing::ValuesIn(kGoneWindows), CaseName<GoneWindowCase>);

// A key typed into the program's own window: q, Q and Escape end it with
// status 0, other keys leave it running.
struct KeyCase {
  const char* name;
  KeySym key;
  unsigned state;
  bool ends;
};
DRZ_PRINT_CASE_BY_NAME(KeyCase)

class DrizzletKeys : public ::testing::TestWithParam<KeyCase> {};

void SendKey(Display* display, Window window, KeySym key, unsigned state) {
  XEvent press{};
  press.xkey.type = KeyPress;
  press.xkey.display = display;
  press.xkey.window = window;
  press.xkey.root = DefaultRootWindow(display);
  press.xkey.keycode = XKeysymToKeycode(display, key);
  press.xkey.state = state;
  press.xkey.same_screen = True;
  XSendEvent(display, window, True, KeyPressMask, &press);
  XSync(display, False);
}

TEST_P(DrizzletKeys, EndTheOwnWindowOnlyOnQOrEscape) {
  const KeyCase& c = GetParam();
  XServer server = XServer::Xvfb("640x480x24");
  ASSERT_TRUE(server.Started());
  Display* display = server.Get();
  ChildProcess program({DrizzletPath(), "-geometry", "320x240"}, server.Name());
  Window window = 0;
  ASSERT_TRUE(WaitFor([&] { return (window = WindowOfProcess(display, program.Pid())) != 0; }, kStartSeconds))
      << program.Stderr();
  ASSERT_TRUE(WaitFor([&] { return ShowsRain(display, window, 320, 240); }, kStartSeconds)) << program.Stderr();
  SendKey(display, window, c.key, c.state);
  if (c.ends) {
    ExpectCleanExit(program, 10.0);
  } else {
    EXPECT_FALSE(WaitFor([&] { return !program.Running(); }, 2.0)) << program.Stderr();
    ExpectCleanStopOnSigterm(program);
  }
}

const KeyCase kKeys[] = {
    {"q", XK_q, 0, true},  {"shifted Q", XK_q, ShiftMask, true}, {"escape", XK_Escape, 0, true},
    {"a", XK_a, 0, false}, {"space", XK_space, 0, false},
};
INSTANTIATE_TEST_SUITE_P(Program, DrizzletKeys, ::testing::ValuesIn(kKeys), CaseName<KeyCase>);

// In a window of someone else's the keys are theirs.
TEST(DrizzletKeysElsewhere, QInAGivenWindowLeavesTheProgramRunning) {
  XServer server = XServer::Xvfb("640x480x24");
  ASSERT_TRUE(server.Started());
  Display* display = server.Get();
  const Window window = MakeWindow(display, 320, 240);
  XSelectInput(display, window, KeyPressMask);
  ChildProcess program(Command({"-window-id", std::to_string(window)}), server.Name());
  ASSERT_TRUE(WaitFor([&] { return ShowsScene(display, window, 0, 0, 320, 240); }, kStartSeconds)) << program.Stderr();
  SendKey(display, window, XK_q, 0);
  EXPECT_FALSE(WaitFor([&] { return !program.Running(); }, 2.0)) << program.Stderr();
  ExpectCleanStopOnSigterm(program);
}

// A picture of 12 x 8 glyph cells, each with a white block.
std::string GlyphSheetFile() {
  const std::string path = DRZ_TEST_OUTPUT "/glyph-sheet.png";
  const Bytes png = WritePng(GlyphSheet(240, 192, EveryGlyphCell()));
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return path;
}

// The X flags every module takes, and what the settings dialog lets a user
// type in its free text fields: the program runs and draws its window (a
// custom character set that cannot be drawn as asked draws the Matrix1
// glyphs, with one line that says why). GLYPH_SHEET stands for a picture of
// glyph cells the test writes.
struct AcceptedCase {
  const char* name;
  std::vector<std::string> flags;
  std::vector<std::string> environment;
  const char* warning;  // on standard error, or null for none
};
DRZ_PRINT_CASE_BY_NAME(AcceptedCase)

class DrizzletAccepts : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(DrizzletAccepts, RunsAndShowsRain) {
  const AcceptedCase& c = GetParam();
  XServer server = XServer::Xvfb("640x480x24");
  ASSERT_TRUE(server.Started());
  Display* display = server.Get();
  std::vector<std::string> command = {DrizzletPath()};
  bool displayByFlag = false;
  for (const std::string& flag : c.flags) {
    displayByFlag = displayByFlag || flag == "DISPLAY";
    command.push_back(flag == "DISPLAY" ? server.Name() : flag == "GLYPH_SHEET" ? GlyphSheetFile() : flag);
  }
  // With -display, $DISPLAY names a server that is not there.
  ChildProcess program(command, displayByFlag ? ":9999" : server.Name(), c.environment);
  Window window = 0;
  ASSERT_TRUE(WaitFor([&] { return (window = WindowOfProcess(display, program.Pid())) != 0; }, kStartSeconds))
      << program.Stderr();
  EXPECT_TRUE(WaitFor([&] { return ShowsRain(display, window, 320, 240); }, kStartSeconds)) << program.Stderr();
  ExpectCleanStopOnSigterm(program);
  const std::string text = program.Stderr();
  if (c.warning == nullptr) {
    EXPECT_EQ(text, "");
  } else {
    EXPECT_NE(text.find(c.warning), std::string::npos) << text;
    EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line: " << text;
  }
}

const std::string kLongMessage(400, 'm');

const AcceptedCase kAccepted[] = {
    {"display by flag", {"-display", "DISPLAY", "-geometry", "320x240"}, {}, nullptr},
    {"best visual", {"-visual", "best", "-geometry", "320x240+0+0"}, {}, nullptr},
    {"default visual", {"-visual", "default", "-geometry", "320x240"}, {}, nullptr},
    {"install", {"-install", "-geometry", "320x240"}, {}, nullptr},
    {"colour by name", {"-background-color", "navy", "-base-color", "lime green", "-geometry", "320x240"}, {}, nullptr},
    {"colour short form", {"-base-color", "#0f0", "-geometry", "320x240"}, {}, nullptr},
    {"colour typo", {"-base-color", "gren", "-geometry", "320x240"}, {}, "'gren' is no colour the X server knows"},
    {"message of 400 bytes", {"-message1", kLongMessage, "-geometry", "320x240"}, {}, "cut to its first 259"},
    {"empty saver window", {"-geometry", "320x240"}, {"XSCREENSAVER_WINDOW="}, nullptr},
    {"malformed saver window", {"-geometry", "320x240"}, {"XSCREENSAVER_WINDOW=nonsense"}, "is not a window id"},
    {"custom characters",
     {"-charset", "custom", "-characters", "АБВГ 0123 אבג", "-font", "DejaVu Sans:bold", "-geometry", "320x240"},
     {},
     nullptr},
    {"custom characters the font lacks",
     {"-charset", "custom", "-characters", "ABアイ", "-font", "DejaVu Sans", "-geometry", "320x240"},
     {},
     "2 of them not in the font 'DejaVu Sans' and left out: アイ"},
    {"custom font not installed",
     {"-charset", "custom", "-characters", "AB", "-font", "No Such Family", "-geometry", "320x240"},
     {},
     "The font is not installed."},
    {"custom glyph picture",
     {"-charset", "custom", "-glyphs-from", "picture", "-glyph-picture", "GLYPH_SHEET", "-geometry", "320x240"},
     {},
     nullptr},
    {"custom glyph picture missing",
     {"-charset", "custom", "-glyphs-from", "picture", "-glyph-picture", "/no/such/sheet.png", "-geometry", "320x240"},
     {},
     "The picture cannot be opened."},
    {"custom glyph picture that is none",
     {"-charset", "custom", "-glyphs-from", "picture", "-glyph-picture", DRZ_TEST_OUTPUT, "-geometry", "320x240"},
     {},
     "The picture cannot be opened."},
};
INSTANTIATE_TEST_SUITE_P(Program, DrizzletAccepts, ::testing::ValuesIn(kAccepted), CaseName<AcceptedCase>);

// The frame-rate overlay of -fps keeps one size in pixels whatever the
// window's, readable in the settings program's small preview: its text is
// about 20 pixels high. Nothing else is drawn at the top left (no streams,
// noise, lines or message; the logo starts further right).
struct FrameRateCase {
  const char* name;
  const char* geometry;
};
DRZ_PRINT_CASE_BY_NAME(FrameRateCase)

class DrizzletFrameRate : public ::testing::TestWithParam<FrameRateCase> {};

constexpr int kTextBoxWidth = 60, kTextBoxHeight = 100;
constexpr int kLowestTextHeight = 16, kHighestTextHeight = 26;

// The height of the first band of lit rows from the top of the box, or 0.
int FirstTextHeight(Display* display, Window window) {
  int first = -1;
  for (int y = 0; y < kTextBoxHeight; ++y) {
    const std::optional<PixelShare> row = ReadPixels(display, window, 0, y, kTextBoxWidth, y + 1, 0);
    const bool lit = row && row->black < 1.0;
    if (lit && first < 0) first = y;
    if (!lit && first >= 0) return y - first;
  }
  return 0;
}

TEST_P(DrizzletFrameRate, TextIsAbout20PixelsHigh) {
  XServer server = XServer::Xvfb("1400x1000x24");
  ASSERT_TRUE(server.Started());
  Display* display = server.Get();
  ChildProcess program(
      {DrizzletPath(), "-fps", "-geometry", GetParam().geometry, "-density", "0", "-no-sparks", "-no-background-noise",
       "-no-background-lines", "-message1", "", "-message2", "", "-background-color", "#000000"},
      server.Name());
  Window window = 0;
  ASSERT_TRUE(WaitFor([&] { return (window = WindowOfProcess(display, program.Pid())) != 0; }, kStartSeconds))
      << program.Stderr();
  int height = 0;
  EXPECT_TRUE(WaitFor(
      [&] {
        height = FirstTextHeight(display, window);
        return height >= kLowestTextHeight && height <= kHighestTextHeight;
      },
      20.0))
      << "text " << height << " pixels high";
  ExpectCleanStopOnSigterm(program);
}

const FrameRateCase kFrameRateWindows[] = {
    {"the settings preview", "200x150"},
    {"a small window", "640x400"},
    {"a window of 1024 x 768", "1024x768"},
};
INSTANTIATE_TEST_SUITE_P(Program, DrizzletFrameRate, ::testing::ValuesIn(kFrameRateWindows), CaseName<FrameRateCase>);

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

// A thread of a process: its name, and the processors it may run on.
struct ThreadProcessors {
  std::string name;
  cpu_set_t processors;
};

std::vector<ThreadProcessors> ThreadsOf(pid_t pid) {
  std::vector<ThreadProcessors> threads;
  std::error_code error;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const std::filesystem::directory_entry& task : std::filesystem::directory_iterator(tasks, error)) {
    ThreadProcessors thread{};
    std::ifstream(task.path() / "comm") >> thread.name;
    const pid_t tid = static_cast<pid_t>(std::stol(task.path().filename().string()));
    if (sched_getaffinity(tid, sizeof thread.processors, &thread.processors) == 0) threads.push_back(thread);
  }
  return threads;
}

// Whether the process has Mesa's software driver loaded.
bool HasSoftwareDriver(pid_t pid) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find("swrast_dri") != std::string::npos || line.find("libgallium") != std::string::npos) return true;
  }
  return false;
}

struct ProcessorsCase {
  const char* name;
  const char* frameRate;
  bool paced;  // one processor for the driver: it draws on the program's thread
};
DRZ_PRINT_CASE_BY_NAME(ProcessorsCase)

class DrizzletProcessors : public ::testing::TestWithParam<ProcessorsCase> {};

// The software renderer starts a rasteriser thread for each processor the
// program may use as its driver starts, and none for one: a paced rain of a
// small screen draws on the program's thread, an unpaced one on every
// processor. Either way every thread may use every processor the program was
// started with afterwards.
TEST_P(DrizzletProcessors, TheRendererStartsOnTheProcessorsItNeedsThenEveryThreadMayUseAll) {
  cpu_set_t allowed;
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  XServer server = XServer::Xvfb("640x480x24");
  ASSERT_TRUE(server.Started());
  Display* display = server.Get();
  const Window window = MakeWindow(display, 320, 240);
  ChildProcess program(Command({"-window-id", std::to_string(window), "-frame-rate", GetParam().frameRate}),
                       server.Name());
  ASSERT_TRUE(WaitFor([&] { return ShowsScene(display, window, 0, 0, 320, 240); }, kStartSeconds)) << program.Stderr();
  if (!HasSoftwareDriver(program.Pid())) GTEST_SKIP() << "the display's OpenGL is not Mesa's software renderer";

  const std::vector<ThreadProcessors> threads = ThreadsOf(program.Pid());
  const auto renderer = std::count_if(threads.begin(), threads.end(),
                                      [](const ThreadProcessors& t) { return t.name.rfind("llvmpipe", 0) == 0; });
  const int processors = CPU_COUNT(&allowed);
  if (GetParam().paced) {
    EXPECT_EQ(renderer, 0);
  } else if (processors > 1) {
    EXPECT_GE(renderer, 2);
  }
  for (const ThreadProcessors& thread : threads) {
    EXPECT_TRUE(CPU_EQUAL(&thread.processors, &allowed))
        << thread.name << " may use " << CPU_COUNT(&thread.processors) << " of " << processors;
  }
  ExpectCleanStopOnSigterm(program);
}

const ProcessorsCase kProcessorsCases[] = {
    {"paced at 30", "30", true},
    {"unpaced", "0", false},
};
INSTANTIATE_TEST_SUITE_P(Program, DrizzletProcessors, ::testing::ValuesIn(kProcessorsCases), CaseName<ProcessorsCase>);

// A message in any language shows every letter: each character's cell of
// the upper line is lit, letters the built-in font lacks too (drawn from
// the fonts fontconfig has), and the cell of a space stays dark.
struct MessageCase {
  const char* name;
  const char* line;       // UTF-8, as the settings program passes it
  std::u32string shapes;  // one per character: 'x' a letter, ' ' a blank
};
DRZ_PRINT_CASE_BY_NAME(MessageCase)

class DrizzletMessage : public ::testing::TestWithParam<MessageCase> {};

constexpr int kMessageWidth = 640, kMessageHeight = 480;

std::optional<PixelShare> CellPixels(Display* display, Window window, std::size_t length, std::size_t index) {
  const MessageCellBox box = UpperLineCell(length, index);
  auto x = [](double f) { return static_cast<int>(f * kMessageWidth); };
  auto y = [](double f) { return static_cast<int>((1.0 - f) * kMessageHeight); };
  return ReadPixels(display, window, x(box.x0), y(box.y1), x(box.x1), y(box.y0), kBackground);
}

TEST_P(DrizzletMessage, ShowsEveryLetterOfTheUpperLine) {
  const MessageCase& c = GetParam();
  XServer server = XServer::Xvfb("640x480x24");
  ASSERT_TRUE(server.Started());
  Display* display = server.Get();
  ChildProcess program({DrizzletPath(), "-background-color", kBackgroundFlag, "-density", "0", "-no-background-lines",
                        "-seed", "7", "-geometry", "640x480+0+0", "-message1", c.line, "-message2", ""},
                       server.Name());
  Window window = 0;
  ASSERT_TRUE(WaitFor([&] { return (window = WindowOfProcess(display, program.Pid())) != 0; }, kStartSeconds))
      << program.Stderr();
  std::string seen;
  // The message shows for the first 8 seconds of the run.
  const bool shown = WaitFor(
      [&] {
        seen.clear();
        bool all = true;
        for (std::size_t i = 0; i < c.shapes.size(); ++i) {
          const std::optional<PixelShare> cell = CellPixels(display, window, c.shapes.size(), i);
          const bool letter = c.shapes[i] == U'x';
          const bool right = cell && (letter ? cell->bright > kLetterCellBright : cell->bright < kBlankCellBright);
          seen += cell ? std::to_string(cell->bright) + " " : "none ";
          all = all && right;
        }
        return all;
      },
      6.0);
  EXPECT_TRUE(shown) << "bright shares of the cells: " << seen << "\n" << program.Stderr();
  ExpectCleanStopOnSigterm(program);
}

const MessageCase kMessages[] = {
    {"French", "Caf\xC3\xA9 na\xC3\xAFve", U"xxxx xxxxx"},
    {"Russian", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", U"xxxxxx"},
    {"Japanese", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", U"xxx"},
};
INSTANTIATE_TEST_SUITE_P(Program, DrizzletMessage, ::testing::ValuesIn(kMessages), CaseName<MessageCase>);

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

// A screen of 1280 x 1024 with the server's RandR outputs where the
// arguments say ("DUMMY0 800 600 0 0"), every other one off.
bool PlaceOutputs(const XServer& server, const std::string& layout) {
  const std::string command =
      std::string("python3 ") + DRZ_RANDR_OUTPUTS + " " + server.Name() + " 1280x1024 " + layout;
  return std::system(command.c_str()) == 0;
}

// The green share of a monitor of the root at the tests' density (about
// 0.01); rain left at a monitor's old place reaches its new one only where
// the two overlap, a fifth of this at most here.
constexpr double kMonitorRainGreen = 0.005;

// A monitor that moves inside a root window of the same size, then changes
// mode: the rain follows it each time, although the root's size never
// changes. Rain left where the monitor was would leave most of it without.
TEST(DrizzletRoot, FollowsAMonitorThatMovesAndChangesMode) {
  XServer server = XServer::Xorg(DRZ_CHANGING_MONITORS_CONFIG, DRZ_TEST_OUTPUT "/changing-monitors-xorg");
  ASSERT_TRUE(server.Started());
  Display* display = server.Get();
  const Window root = DefaultRootWindow(display);
  ASSERT_TRUE(PlaceOutputs(server, "DUMMY0 800 600 0 0"));
  ChildProcess program(Command({"-root"}), server.Name());
  const auto rainIn = [&](int left, int top, int right, int bottom) {
    const std::optional<PixelShare> share = ReadPixels(display, root, left, top, right, bottom, kBackground);
    return share && share->green > kMonitorRainGreen;
  };
  ASSERT_TRUE(WaitFor([&] { return rainIn(0, 0, 800, 600); }, kStartSeconds)) << program.Stderr();
  struct Place {
    const char* layout;
    int left, top, right, bottom;
  };
  for (const Place& place : {Place{"DUMMY0 800 600 480 424", 480, 424, 1280, 1024},
                             Place{"DUMMY0 1024 768 256 256", 256, 256, 1280, 1024}}) {
    SCOPED_TRACE(place.layout);
    ASSERT_TRUE(PlaceOutputs(server, place.layout));
    EXPECT_TRUE(WaitFor([&] { return rainIn(place.left, place.top, place.right, place.bottom); }, 20.0));
  }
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
    {"visual by an unknown word", {"-visual", "deepest"}, "drizzlet: -visual: 'deepest' is not best, default"},
    {"geometry without a height", {"-geometry", "640x"}, "drizzlet: -geometry: '640x' is not a geometry"},
    {"display without a name", {"-display"}, "drizzlet: -display needs a value"},
};
INSTANTIATE_TEST_SUITE_P(Program, DrizzletBadFlags, ::testing::ValuesIn(kBadFlags), CaseName<BadFlagCase>);

}  // namespace
