// The real drizsave.scr under Wine: the full-screen window and the inputs
// that end it (real X input through xdotool), the single full-screen
// instance, the preview inside a window of this program, and the fade-in,
// with the options set in the Wine registry's settings key.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "support/win/DriverInput.h"
#include "support/win/SaverProcess.h"
#include "support/win/ScopedSettings.h"

namespace {

struct TestPaths {
  std::string saver;  // Windows path of drizsave.scr
};
TestPaths g_paths;
XInputRunner g_xinput;

bool XInput(const std::string& arguments) { return g_xinput.Run(arguments); }

constexpr DWORD kStartMs = 10000;  // a first Wine start on a loaded machine can be slow
constexpr DWORD kExitMs = 6000;

// The options that change what ends a run or how its window opens: any
// input ends it, and it opens without fading in.
ScopedSettings PlainRun() { return ScopedSettings{{"useDisplayMode", 0}, {"fadeOnOpen", 0}, {"escapeOnly", 0}}; }

void ExpectEndsSoon(SaverProcess& saver) {
  EXPECT_TRUE(saver.WaitForExit(kExitMs)) << "the saver did not end";
  EXPECT_EQ(saver.ExitCode(), 0u);
}

TEST(SaverRun, FullScreenWindowCoversTheScreenOnTopAndEndsOnAKey) {
  const ScopedSettings settings = PlainRun();
  SaverProcess saver(g_paths.saver, "/s");
  const HWND window = saver.WaitForWindow(kStartMs);
  ASSERT_NE(window, nullptr);
  RECT rect{};
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);
  EXPECT_EQ(rect.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(rect.bottom, GetSystemMetrics(SM_CYSCREEN));
  const auto exStyle = static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE));
  EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
  EXPECT_FALSE(exStyle & WS_EX_LAYERED);
  EXPECT_TRUE(static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)) & WS_POPUP);
  EXPECT_EQ(GetForegroundWindow(), window);
  // The pointer is over the saver, which shows no cursor.
  ASSERT_TRUE(XInput("mousemove 300 300"));
  PumpFor(300);
  CURSORINFO cursor{};
  cursor.cbSize = sizeof cursor;
  ASSERT_TRUE(GetCursorInfo(&cursor));
  EXPECT_EQ(cursor.hCursor, nullptr);
  EXPECT_TRUE(saver.KeepsRunning(window));
  ASSERT_TRUE(XInput("key a"));
  ExpectEndsSoon(saver);
}

TEST(SaverRun, EndsOnAMouseClick) {
  const ScopedSettings settings = PlainRun();
  SaverProcess saver(g_paths.saver, "/s");
  ASSERT_NE(saver.WaitForWindow(kStartMs), nullptr);
  ASSERT_TRUE(XInput("click 1"));
  ExpectEndsSoon(saver);
}

// The saver counts every mouse-move message with a changed position, and the
// window reports the pointer's position once when it appears under it; that
// is the first. So four moves of the pointer are tolerated and the fifth,
// the sixth changed position, ends the saver.
TEST(SaverRun, EndsOnTheSixthChangedMousePosition) {
  const ScopedSettings settings = PlainRun();
  ASSERT_TRUE(XInput("mousemove 500 400"));
  SaverProcess saver(g_paths.saver, "/s");
  const HWND window = saver.WaitForWindow(kStartMs);
  ASSERT_NE(window, nullptr);
  PumpFor(300);
  for (int move = 1; move <= 4; ++move) {
    ASSERT_TRUE(XInput("mousemove " + std::to_string(500 + 7 * move) + " 400"));
    ASSERT_TRUE(saver.KeepsRunning(window)) << "ended at move " << move;
  }
  ASSERT_TRUE(XInput("mousemove 540 400"));
  ExpectEndsSoon(saver);
}

LRESULT CALLBACK PlainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

// A top-level window of this program: the preview's parent, or a window to
// switch to.
class TestWindow {
 public:
  // A window of another class and title stands for one a saver left listed.
  explicit TestWindow(int width, int height, DWORD exStyle = 0, const std::string& className = kClassName,
                      const char* title = "saver test window")
      : className_(className) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = PlainWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = className_.c_str();
    RegisterClassA(&windowClass);
    window_ = CreateWindowExA(exStyle, className_.c_str(), title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 80, width,
                              height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    PumpFor(100);
  }
  ~TestWindow() {
    if (IsWindow(window_)) DestroyWindow(window_);
    UnregisterClassA(className_.c_str(), GetModuleHandleA(nullptr));
  }
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;
  HWND Get() const { return window_; }

 private:
  static constexpr const char* kClassName = "SaverRunTestWindow";
  std::string className_;
  HWND window_;
};

TEST(SaverRun, EndsWhenAnotherWindowIsActivated) {
  const ScopedSettings settings = PlainRun();
  SaverProcess saver(g_paths.saver, "/s");
  const HWND window = saver.WaitForWindow(kStartMs);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(saver.KeepsRunning(window));
  const TestWindow other(200, 150);
  SetForegroundWindow(other.Get());
  ExpectEndsSoon(saver);
}

// With escapeOnly only the release of Escape ends the saver: movement,
// clicks, other keys and pressing Escape do not.
TEST(SaverRun, EscapeOnlyEndsOnTheEscapeReleaseAlone) {
  const ScopedSettings settings{{"useDisplayMode", 0}, {"fadeOnOpen", 0}, {"escapeOnly", 1}};
  ASSERT_TRUE(XInput("mousemove 200 200"));
  SaverProcess saver(g_paths.saver, "/s");
  const HWND window = saver.WaitForWindow(kStartMs);
  ASSERT_NE(window, nullptr);
  PumpFor(300);
  std::string moves;
  for (int move = 1; move <= 8; ++move) moves += "mousemove " + std::to_string(200 + 9 * move) + " 210 ";
  ASSERT_TRUE(XInput(moves));
  ASSERT_TRUE(XInput("click 1 click 3 key a key Return"));
  ASSERT_TRUE(XInput("keydown Escape"));
  ASSERT_TRUE(saver.KeepsRunning(window));
  ASSERT_TRUE(XInput("keyup Escape"));
  ExpectEndsSoon(saver);
}

// A second full-screen start brings the running saver to the front and ends.
TEST(SaverRun, SecondFullScreenStartEndsAndLeavesTheFirst) {
  const ScopedSettings settings = PlainRun();
  SaverProcess first(g_paths.saver, "/s");
  const HWND window = first.WaitForWindow(kStartMs);
  ASSERT_NE(window, nullptr);
  SaverProcess second(g_paths.saver, "/s");
  EXPECT_TRUE(second.WaitForExit(kStartMs)) << "the second saver kept running";
  EXPECT_EQ(second.ExitCode(), 0u);
  EXPECT_TRUE(second.Windows().empty());
  EXPECT_TRUE(first.KeepsRunning(window));
  EXPECT_EQ(GetForegroundWindow(), window);
  ASSERT_TRUE(XInput("key a"));
  ExpectEndsSoon(first);
}

// Two starts at the same moment: exactly one saver runs, the other ends at
// once with code 0 and without a window, every time.
TEST(SaverRun, TwoStartsAtOnceLeaveExactlyOneSaver) {
  const ScopedSettings settings = PlainRun();
  constexpr int kTrials = 20;
  for (int trial = 0; trial < kTrials; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial + 1));
    SaverProcess first(g_paths.saver, "/s");
    SaverProcess second(g_paths.saver, "/s");
    HWND window = nullptr;
    SaverProcess* runner = nullptr;
    for (const DWORD start = GetTickCount(); runner == nullptr && GetTickCount() - start < kStartMs; PumpFor(20)) {
      for (SaverProcess* saver : {&first, &second}) {
        const std::vector<HWND> windows = saver->Windows();
        if (runner == nullptr && !windows.empty()) {
          runner = saver;
          window = windows.front();
        }
      }
    }
    ASSERT_NE(runner, nullptr) << "neither start showed a saver";
    SaverProcess* other = runner == &first ? &second : &first;
    EXPECT_TRUE(other->WaitForExit(kStartMs)) << "both savers kept running";
    EXPECT_EQ(other->ExitCode(), 0u);
    EXPECT_TRUE(other->Windows().empty());
    ASSERT_TRUE(runner->KeepsRunning(window, 1000)) << "the one saver ended by itself";
    ASSERT_TRUE(XInput("key a"));
    ExpectEndsSoon(*runner);
  }
}

// A window that looks like a saver's but holds no run (one an ended saver
// left listed) does not keep a new saver from starting.
TEST(SaverRun, AListedWindowWithoutARunningSaverDoesNotStopAStart) {
  const ScopedSettings settings = PlainRun();
  std::optional<TestWindow> leftOver(std::in_place, 200, 150, 0, SaverClassName(), "Drizzlet");
  SaverProcess saver(g_paths.saver, "/s");
  const HWND window = saver.WaitForWindow(kStartMs);
  ASSERT_NE(window, nullptr) << "the saver ended at once";
  ASSERT_TRUE(saver.KeepsRunning(window));
  // Gone before the key, which would otherwise go to it.
  leftOver.reset();
  ASSERT_TRUE(XInput("key a"));
  ExpectEndsSoon(saver);
}

// A box of the process with one OK button, waiting up to the given time for
// it to be the active window: a key typed before goes elsewhere, which a
// loaded machine showed once, for the second box.
HWND WaitForBox(const SaverProcess& saver, DWORD milliseconds) {
  for (const DWORD start = GetTickCount(); GetTickCount() - start < milliseconds; PumpFor(50)) {
    const HWND window = FindVisibleWindowOf(saver.ProcessId());
    char className[16] = {};
    if (window) GetClassNameA(window, className, sizeof className);
    if (std::string(className) == "#32770" && GetForegroundWindow() == window) return window;
  }
  return nullptr;
}

// A display mode the display cannot show: the saver says so in two boxes
// that each close on Escape, as any box with one OK button does, and ends.
TEST(SaverRun, TheDisplayModeWarningsCloseOnEscape) {
  const ScopedSettings settings{{"useDisplayMode", 1},    {"modeWidth", 1234}, {"modeHeight", 567},
                                {"modeBitsPerPixel", 32}, {"fadeOnOpen", 0},   {"escapeOnly", 0}};
  SaverProcess saver(g_paths.saver, "/s");
  for (int box = 0; box < 2; ++box) {
    SCOPED_TRACE("box " + std::to_string(box + 1));
    const HWND shown = WaitForBox(saver, kStartMs);
    ASSERT_NE(shown, nullptr);
    PumpFor(200);
    ASSERT_TRUE(XInput("key Escape"));
    for (const DWORD start = GetTickCount(); IsWindow(shown) && GetTickCount() - start < kExitMs;) PumpFor(50);
    ASSERT_FALSE(IsWindow(shown)) << "Escape left the box open";
  }
  ExpectEndsSoon(saver);
}

// The preview is a child filling this program's window; keys and clicks do
// not end it, the end of its parent does.
TEST(SaverRun, PreviewDrawsInsideItsParentUntilTheParentGoes) {
  const ScopedSettings settings{{"useDisplayMode", 0}, {"fadeOnOpen", 1}, {"escapeOnly", 0}};
  TestWindow parent(400, 300);
  ASSERT_NE(parent.Get(), nullptr);
  SaverProcess saver(g_paths.saver, "/p " + std::to_string(reinterpret_cast<UINT_PTR>(parent.Get())));
  const HWND child = saver.WaitForWindow(kStartMs, parent.Get());
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(GetParent(child), parent.Get());
  EXPECT_TRUE(static_cast<DWORD>(GetWindowLongA(child, GWL_STYLE)) & WS_CHILD);
  EXPECT_FALSE(static_cast<DWORD>(GetWindowLongA(child, GWL_EXSTYLE)) & (WS_EX_LAYERED | WS_EX_TOPMOST));
  RECT client{};
  GetClientRect(parent.Get(), &client);
  MapWindowPoints(parent.Get(), nullptr, reinterpret_cast<POINT*>(&client), 2);
  RECT childRect{};
  GetWindowRect(child, &childRect);
  EXPECT_TRUE(EqualRect(&client, &childRect))
      << "child " << childRect.left << "," << childRect.top << " " << childRect.right << "," << childRect.bottom;

  const int x = (client.left + client.right) / 2;
  const int y = (client.top + client.bottom) / 2;
  ASSERT_TRUE(XInput("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1 click 3"));
  std::string moves;
  for (int move = 1; move <= 8; ++move)
    moves += "mousemove " + std::to_string(x + 5 * move) + " " + std::to_string(y) + " ";
  ASSERT_TRUE(XInput(moves + "key a key Escape"));
  ASSERT_TRUE(saver.KeepsRunning(child));

  DestroyWindow(parent.Get());
  ExpectEndsSoon(saver);
}

// The opacity of a layered window; false once the window is no longer layered.
bool ReadLayeredAlpha(HWND window, BYTE& alpha) {
  COLORREF key = 0;
  DWORD flags = 0;
  return GetLayeredWindowAttributes(window, &key, &alpha, &flags) && (flags & LWA_ALPHA);
}

// fadeOnOpen: the layered window becomes opaque over about 4.25 s, then a
// plain window takes its place and the run goes on.
TEST(SaverRun, FadeInEndsInAPlainWindowWithoutEndingTheRun) {
  const ScopedSettings settings{{"useDisplayMode", 0}, {"fadeOnOpen", 1}, {"escapeOnly", 0}};
  SaverProcess saver(g_paths.saver, "/s");
  const HWND layered = saver.WaitForWindow(kStartMs);
  ASSERT_NE(layered, nullptr);
  const DWORD shown = GetTickCount();
  EXPECT_TRUE(static_cast<DWORD>(GetWindowLongA(layered, GWL_EXSTYLE)) & WS_EX_LAYERED);
  BYTE firstAlpha = 255;
  EXPECT_TRUE(ReadLayeredAlpha(layered, firstAlpha));
  EXPECT_LT(firstAlpha, 128);

  HWND plain = nullptr;
  DWORD replacedAfter = 0;
  std::vector<BYTE> alphas;
  // Generous bounds only: the in-process fade test checks every step exactly.
  while (plain == nullptr && GetTickCount() - shown < 15000 && saver.IsRunning()) {
    BYTE alpha = 0;
    if (ReadLayeredAlpha(layered, alpha)) alphas.push_back(alpha);
    for (const HWND window : saver.Windows()) {
      if (window != layered && !(static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)) & WS_EX_LAYERED)) {
        plain = window;
        replacedAfter = GetTickCount() - shown;
      }
    }
    PumpFor(50);
  }
  ASSERT_NE(plain, nullptr) << "no plain window replaced the layered one";
  // The opacity only grows, through the values in between.
  bool inBetween = false;
  for (std::size_t i = 0; i < alphas.size(); ++i) {
    if (i > 0) {
      EXPECT_GE(alphas[i], alphas[i - 1]) << "sample " << i;
    }
    if (alphas[i] > 60 && alphas[i] < 200) inBetween = true;
  }
  EXPECT_TRUE(inBetween);
  EXPECT_GT(replacedAfter, 2000u);
  EXPECT_LT(replacedAfter, 12000u);
  EXPECT_TRUE(static_cast<DWORD>(GetWindowLongA(plain, GWL_EXSTYLE)) & WS_EX_TOPMOST);
  RECT rect{};
  GetWindowRect(plain, &rect);
  EXPECT_EQ(rect.right - rect.left, GetSystemMetrics(SM_CXVIRTUALSCREEN));
  EXPECT_EQ(rect.bottom - rect.top, GetSystemMetrics(SM_CYVIRTUALSCREEN));

  // The old window goes and the saver runs on in the new one, long enough
  // that an exit the swap asked for would have shown.
  const DWORD start = GetTickCount();
  while (IsWindow(layered) && GetTickCount() - start < kExitMs) PumpFor(50);
  EXPECT_FALSE(IsWindow(layered));
  ASSERT_TRUE(saver.KeepsRunning(plain, 3000));
  ASSERT_TRUE(XInput("key a"));
  ExpectEndsSoon(saver);
}

}  // namespace

int main(int argc, char** argv) {
  return RunDriverTests(argc, argv, 3, "<drizsave.scr> <xinput.sh> <work folder>  (Linux paths)", [](char** arguments) {
    g_paths.saver = WindowsPath(arguments[0]);
    g_xinput = XInputRunner(arguments[1], arguments[2]);
  });
}
