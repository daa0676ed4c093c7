// The saver run inside this test process, with a host that records its hooks:
// the full-screen and preview windows, the order of start-up and teardown,
// the waits of the loop and the fade-in's window replacement.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "COMMON/EncodedText.h"
#include "COMMON/ProductTexts.h"
#include "RecordingHost.h"
#include "saver/SaverTexts.h"
#include "support/CaseName.h"
#include "support/FakeClock.h"
#include "support/win/ProcessWindows.h"

namespace {

using Sequence = std::vector<std::string>;

std::string ClassName() { return EncodedText(SaverTexts::WindowClassName()).Text(); }

bool AnySaverWindowLeft() { return FindWindowA(ClassName().c_str(), nullptr) != nullptr; }

struct WindowFacts {
  RECT rect{};
  DWORD style = 0;
  DWORD exStyle = 0;
  bool visible = false;
  bool foreground = false;
  HWND parent = nullptr;
};

WindowFacts FactsOf(HWND window) {
  WindowFacts facts;
  GetWindowRect(window, &facts.rect);
  facts.style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
  facts.exStyle = static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE));
  facts.visible = IsWindowVisible(window) != FALSE;
  facts.foreground = GetForegroundWindow() == window;
  facts.parent = GetParent(window);
  return facts;
}

TEST(SaverLoop, FullScreenWindowCoversTheScreenOnTop) {
  RecordingHost host;
  WindowFacts facts;
  host.script = [&](RecordingHost&, HWND window, int frame) -> HRESULT {
    if (frame == 1) facts = FactsOf(window);
    return frame == 3 ? E_FAIL : S_OK;
  };
  host.Run(RunMode::FullScreen);
  // Every monitor: the whole virtual screen.
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  EXPECT_EQ(facts.rect.left, left);
  EXPECT_EQ(facts.rect.top, top);
  EXPECT_EQ(facts.rect.right, left + GetSystemMetrics(SM_CXVIRTUALSCREEN));
  EXPECT_EQ(facts.rect.bottom, top + GetSystemMetrics(SM_CYVIRTUALSCREEN));
  EXPECT_TRUE(facts.style & WS_POPUP);
  EXPECT_FALSE(facts.style & WS_CHILD);
  EXPECT_TRUE(facts.exStyle & WS_EX_TOPMOST);
  EXPECT_FALSE(facts.exStyle & WS_EX_LAYERED);
  EXPECT_TRUE(facts.visible);
  EXPECT_TRUE(facts.foreground);
}

// A negative AdvanceFrame ends the loop; teardown then shuts GL down while
// the window and its device context still exist.
TEST(SaverLoop, NegativeFrameResultEndsTheLoopAndTearsDownInOrder) {
  RecordingHost host;
  host.script = [](RecordingHost&, HWND, int frame) -> HRESULT { return frame == 3 ? E_FAIL : S_OK; };
  host.Run(RunMode::FullScreen);
  EXPECT_EQ(host.HookSequence(), (Sequence{"OnRunStart", "CreateScene", "AdvanceFrame", "ShutdownGL"}));
  EXPECT_EQ(host.frames, 3);
  ASSERT_FALSE(host.calls.empty());
  const RecordingHost::Call& last = host.calls.back();
  EXPECT_EQ(last.hook, "ShutdownGL");
  EXPECT_TRUE(last.windowAlive);
  EXPECT_TRUE(last.hasDC);
  EXPECT_EQ(last.window, host.FirstCall("CreateScene")->window);
  // The run leaves neither its window nor the main-window value behind.
  EXPECT_EQ(g_process.mainWindow, nullptr);
  EXPECT_FALSE(AnySaverWindowLeft());
}

TEST(SaverLoop, FailedSceneEndsTheRunBeforeAnyFrame) {
  RecordingHost host;
  host.sceneResult = E_FAIL;
  host.Run(RunMode::FullScreen);
  EXPECT_EQ(host.HookSequence(), (Sequence{"OnRunStart", "CreateScene"}));
  EXPECT_EQ(host.frames, 0);
  EXPECT_EQ(host.paints, 0);
  EXPECT_FALSE(AnySaverWindowLeft());
}

// The window is inactive until its first paint: no frame comes before it.
TEST(SaverLoop, FirstFrameFollowsTheFirstPaint) {
  RecordingHost host;
  bool inactiveAtFirstFrame = true;
  host.script = [&](RecordingHost& h, HWND, int frame) -> HRESULT {
    if (frame == 1) inactiveAtFirstFrame = h.IsInactive();
    return frame == 2 ? E_FAIL : S_OK;
  };
  host.Run(RunMode::FullScreen);
  EXPECT_EQ(host.HookSequence(""),
            (Sequence{"OnRunStart", "CreateScene", "RenderScene", "AdvanceFrame", "ShutdownGL"}));
  EXPECT_FALSE(inactiveAtFirstFrame);
  EXPECT_FALSE(host.IsPaused());
}

// Power-down: the frames stop (with supportPowerDown) until a paint, which a
// timer asks for a while later; without it they go on, and the run ends ten
// frames on, however fast the frames come.
RecordingHost* g_poweredHost = nullptr;
int g_framesAtWake = -1;

void CALLBACK WakeByPaint(HWND window, UINT, UINT_PTR timer, DWORD) {
  KillTimer(window, timer);
  g_framesAtWake = g_poweredHost->frames;
  InvalidateRect(window, nullptr, FALSE);
}

struct PowerDownCase {
  std::int32_t supportPowerDown;
  bool framesGoOn;
};

class SaverLoopPowerDown : public ::testing::TestWithParam<PowerDownCase> {};

TEST_P(SaverLoopPowerDown, DrawingPausesUntilThePaint) {
  RecordingHost host;
  g_poweredHost = &host;
  g_framesAtWake = -1;
  constexpr int kPowerDownFrame = 5;
  const std::int32_t support = GetParam().supportPowerDown;
  host.configure = [support](RecordingHost& h) { h.general.supportPowerDown = support; };
  host.script = [&](RecordingHost& h, HWND window, int frame) -> HRESULT {
    if (frame == kPowerDownFrame) {
      SendMessageA(window, WM_SYSCOMMAND, SC_MONITORPOWER, 2);
      EXPECT_TRUE(h.IsInactive());
      SetTimer(window, 1, 300, WakeByPaint);
    }
    const bool woken = g_framesAtWake >= 0;
    return (woken && frame >= g_framesAtWake + 3) || (!woken && frame >= kPowerDownFrame + 10) ? E_FAIL : S_OK;
  };
  host.Run(RunMode::FullScreen);
  ASSERT_FALSE(host.hitFrameLimit);
  EXPECT_NE(host.FirstCall("OnDisplayPowerDown"), nullptr);
  const int drawnBeforeWake = g_framesAtWake >= 0 ? g_framesAtWake : host.frames;
  if (GetParam().framesGoOn) {
    EXPECT_GT(drawnBeforeWake, kPowerDownFrame);
  } else {
    EXPECT_EQ(drawnBeforeWake, kPowerDownFrame);
  }
}

INSTANTIATE_TEST_SUITE_P(SaverLoop, SaverLoopPowerDown,
                         ::testing::Values(PowerDownCase{1, false}, PowerDownCase{0, true}));

// Display power on current systems: a WM_POWERBROADCAST power-setting block
// of the console display state (Windows 8 and later) or of the monitor power
// state (Vista and 7) that says "off" stops the frames like SC_MONITORPOWER,
// until a block that says "on", which a timer sends a while later.
struct DisplaySettingBlock {
  GUID setting;
  DWORD dataLength;
  DWORD state;
};

constexpr GUID kConsoleDisplayState = {0x6fe69556, 0x704a, 0x47a0, {0x8f, 0x24, 0xc2, 0x8d, 0x93, 0x6f, 0xda, 0x47}};
constexpr GUID kMonitorPowerOn = {0x02731015, 0x4510, 0x4526, {0x99, 0xe6, 0xe5, 0xa1, 0x7e, 0xbd, 0x1a, 0xea}};
// GUID_ACDC_POWER_SOURCE: about the power supply, not the display.
constexpr GUID kPowerSource = {0x5d3e9a59, 0xe9d5, 0x4b00, {0xa6, 0xbd, 0xff, 0x34, 0xff, 0x51, 0x65, 0x48}};

LRESULT SendDisplaySetting(HWND window, const DisplaySettingBlock& block) {
  return SendMessageA(window, WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE, reinterpret_cast<LPARAM>(&block));
}

void CALLBACK WakeByDisplayOn(HWND window, UINT, UINT_PTR timer, DWORD) {
  KillTimer(window, timer);
  g_framesAtWake = g_poweredHost->frames;
  SendDisplaySetting(window, DisplaySettingBlock{kConsoleDisplayState, sizeof(DWORD), 1});
}

struct DisplaySettingCase {
  const char* name;
  DisplaySettingBlock block;
  bool stopsFrames;
};

DRZ_PRINT_CASE_BY_NAME(DisplaySettingCase)

class SaverLoopDisplaySetting : public ::testing::TestWithParam<DisplaySettingCase> {};

TEST_P(SaverLoopDisplaySetting, OffStopsTheFramesUntilOn) {
  RecordingHost host;
  g_poweredHost = &host;
  g_framesAtWake = -1;
  constexpr int kPowerDownFrame = 5;
  LRESULT answer = 0;
  host.script = [&](RecordingHost&, HWND window, int frame) -> HRESULT {
    if (frame == kPowerDownFrame) {
      answer = SendDisplaySetting(window, GetParam().block);
      SetTimer(window, 1, 300, WakeByDisplayOn);
    }
    return g_framesAtWake >= 0 && frame >= g_framesAtWake + 3 ? E_FAIL : S_OK;
  };
  host.Run(RunMode::FullScreen);
  ASSERT_FALSE(host.hitFrameLimit);
  EXPECT_EQ(answer, TRUE);
  if (GetParam().stopsFrames) {
    EXPECT_EQ(g_framesAtWake, kPowerDownFrame);
    EXPECT_NE(host.FirstCall("OnDisplayPowerDown"), nullptr);
  } else {
    EXPECT_GT(g_framesAtWake, kPowerDownFrame + 10);  // 300 ms at 100 frames per second
    EXPECT_EQ(host.FirstCall("OnDisplayPowerDown"), nullptr);
  }
  EXPECT_GE(host.frames, g_framesAtWake + 3) << "the frames did not go on once the display was on";
}

INSTANTIATE_TEST_SUITE_P(
    SaverLoop, SaverLoopDisplaySetting,
    ::testing::Values(DisplaySettingCase{"ConsoleDisplayOff", {kConsoleDisplayState, sizeof(DWORD), 0}, true},
                      DisplaySettingCase{"MonitorPowerOff", {kMonitorPowerOn, sizeof(DWORD), 0}, true},
                      DisplaySettingCase{"DimmedStillShows", {kConsoleDisplayState, sizeof(DWORD), 2}, false},
                      DisplaySettingCase{"OtherSettingIsIgnored", {kPowerSource, sizeof(DWORD), 0}, false},
                      DisplaySettingCase{"BlockTooShortIsIgnored", {kConsoleDisplayState, 0, 0}, false}),
    CaseName<DisplaySettingCase>);

// The fade tests move their clock by 16.7 ms per frame, so that the fade
// takes one step per frame (a sixtieth of a second is 16.67 ms).
constexpr double kSecondsPerFrame = 0.0167;

// The fade step before frame k sets opacity k, so frame 255 is the first of
// the plain window that replaces the layered one.
constexpr int kLastLayeredFrame = 254;
constexpr int kFirstPlainFrame = 255;

// fadeOnOpen, on the real activation path: the layered window grows opaque
// one step per sixtieth of a second and is then replaced by a plain window,
// which gets InitGL and its first frame while still hidden, then shows and
// takes the activation. The old window's loss of activation does not count
// as the user's: the run goes on with the new window.
TEST(SaverLoop, FadeInEndsInAPlainWindowAndTheRunGoesOn) {
  FakeClock fadeClock;
  RecordingHost host;
  host.keepActivation = false;
  host.SetFadeClockSource(fadeClock);
  host.configure = [](RecordingHost& h) { h.general.fadeOnOpen = 1; };
  constexpr int kLastFrame = kFirstPlainFrame + 30;
  HWND first = nullptr;
  WindowFacts firstFacts;
  std::vector<int> wrongOpacityFrames;
  HWND replacement = nullptr;
  WindowFacts replacementFacts;
  bool firstAliveAfterReplacement = true;
  host.script = [&](RecordingHost& h, HWND window, int frame) -> HRESULT {
    fadeClock.AdvanceSeconds(kSecondsPerFrame);
    if (frame == 1) {
      first = window;
      firstFacts = FactsOf(window);
    }
    if (frame <= kLastLayeredFrame) {
      COLORREF key = 0;
      BYTE alpha = 0;
      DWORD flags = 0;
      GetLayeredWindowAttributes(window, &key, &alpha, &flags);
      if (window != first || h.LayeredAlpha() != frame || alpha != frame) wrongOpacityFrames.push_back(frame);
    }
    if (frame == kFirstPlainFrame) replacement = window;
    if (frame == kFirstPlainFrame + 1) {
      replacementFacts = FactsOf(window);
      firstAliveAfterReplacement = IsWindow(first) != FALSE;
    }
    return frame == kLastFrame ? E_FAIL : S_OK;
  };
  host.Run(RunMode::FullScreen);
  ASSERT_FALSE(host.hitFrameLimit);
  EXPECT_EQ(host.frames, kLastFrame) << "the run ended early";
  EXPECT_TRUE(firstFacts.exStyle & WS_EX_LAYERED);
  EXPECT_TRUE(wrongOpacityFrames.empty()) << "first wrong opacity at frame " << wrongOpacityFrames.front();
  ASSERT_NE(replacement, nullptr);
  EXPECT_NE(replacement, first) << "the faded window was never replaced";
  EXPECT_FALSE(firstAliveAfterReplacement);
  EXPECT_FALSE(replacementFacts.exStyle & WS_EX_LAYERED);
  EXPECT_TRUE(replacementFacts.exStyle & WS_EX_TOPMOST);
  EXPECT_TRUE(replacementFacts.visible);
  EXPECT_TRUE(replacementFacts.foreground);
  EXPECT_EQ(replacementFacts.rect.right, firstFacts.rect.right);
  EXPECT_EQ(replacementFacts.rect.bottom, firstFacts.rect.bottom);
  EXPECT_EQ(host.LayeredAlpha(), 255);
  EXPECT_EQ(host.general.fadeOnOpen, 0);
  // The swap asked for no end of the run.
  EXPECT_FALSE(host.Exit().closeRequested);
  EXPECT_EQ(host.closeMessages, 0);
  // InitGL for the new window, then its first frame, both while it is
  // hidden; teardown with it.
  const RecordingHost::Call* initGL = host.FirstCall("InitGL");
  ASSERT_NE(initGL, nullptr);
  EXPECT_EQ(initGL->window, replacement);
  EXPECT_TRUE(initGL->hasDC);
  EXPECT_FALSE(initGL->windowVisible);
  const RecordingHost::Call* firstPlainFrame = nullptr;
  for (const RecordingHost::Call& call : host.calls) {
    if (call.hook == "AdvanceFrame" && call.window == replacement) {
      firstPlainFrame = &call;
      break;
    }
  }
  ASSERT_NE(firstPlainFrame, nullptr);
  EXPECT_GT(firstPlainFrame, initGL);
  EXPECT_FALSE(firstPlainFrame->windowVisible);
  EXPECT_EQ(host.calls.back().hook, "ShutdownGL");
  EXPECT_EQ(host.calls.back().window, replacement);
  EXPECT_FALSE(AnySaverWindowLeft());
}

// A context that cannot be made for the new window ends the run there, as a
// failed InitGL at start does; the layered window is torn down.
TEST(SaverLoop, FailedContextOfThePlainWindowEndsTheRun) {
  FakeClock fadeClock;
  RecordingHost host;
  host.SetFadeClockSource(fadeClock);
  host.initGLResult = E_FAIL;
  host.configure = [](RecordingHost& h) { h.general.fadeOnOpen = 1; };
  host.script = [&](RecordingHost&, HWND, int) -> HRESULT {
    fadeClock.AdvanceSeconds(kSecondsPerFrame);
    return S_OK;
  };
  host.Run(RunMode::FullScreen);
  ASSERT_FALSE(host.hitFrameLimit);
  EXPECT_EQ(host.frames, kLastLayeredFrame);
  EXPECT_EQ(host.HookSequence(), (Sequence{"OnRunStart", "CreateScene", "AdvanceFrame", "InitGL", "ShutdownGL"}));
  EXPECT_EQ(host.calls.back().window, host.FirstCall("CreateScene")->window);
  EXPECT_TRUE(host.calls.back().windowAlive);
  EXPECT_FALSE(AnySaverWindowLeft());
}

// Answers every message box of this process with OK from a thread of its own
// and keeps their captions.
class MessageBoxAnswerer {
 public:
  MessageBoxAnswerer() : thread_([this] { Answer(); }) {}
  ~MessageBoxAnswerer() { Stop(); }
  MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
  MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

  // Stops answering; the captions of the boxes answered until then.
  std::vector<std::string> Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    return captions_;
  }

 private:
  void Answer() {
    while (!stop_) {
      for (const HWND box : VisibleWindowsOf(GetCurrentProcessId(), "#32770")) {
        if (box != answered_) AnswerOnce(box);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  void AnswerOnce(HWND box) {
    char caption[256] = {};
    GetWindowTextA(box, caption, sizeof caption);
    captions_.push_back(caption);
    answered_ = box;
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  }

  std::atomic<bool> stop_{false};
  HWND answered_ = nullptr;
  std::vector<std::string> captions_;
  std::thread thread_;
};

// Wine's display driver on Xvfb refuses every mode change, so a run with a
// display mode of its own reports that, warns that it cannot run, and ends
// before its window exists, with the display as it was.
TEST(SaverLoop, DisplayModeThatCannotBeSetEndsTheRunWithTwoWarnings) {
  DEVMODEA before{};
  before.dmSize = sizeof before;
  ASSERT_TRUE(EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &before));
  RecordingHost host;
  host.configure = [](RecordingHost& h) {
    h.general.useDisplayMode = 1;
    h.general.modeWidth = 1234;
    h.general.modeHeight = 567;
    h.general.modeBitsPerPixel = 32;
  };
  MessageBoxAnswerer answerer;
  host.Run(RunMode::FullScreen);
  const std::vector<std::string> captions = answerer.Stop();
  EXPECT_EQ(host.HookSequence(), (Sequence{"OnRunStart"}));
  ASSERT_EQ(captions.size(), 2u);
  EXPECT_EQ(captions[1], EncodedText(ProductTexts::ProductName()).Text());
  EXPECT_FALSE(AnySaverWindowLeft());
  DEVMODEA after{};
  after.dmSize = sizeof after;
  ASSERT_TRUE(EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &after));
  EXPECT_EQ(after.dmPelsWidth, before.dmPelsWidth);
  EXPECT_EQ(after.dmPelsHeight, before.dmPelsHeight);
  EXPECT_EQ(after.dmBitsPerPel, before.dmBitsPerPel);
}

// A preview test's parent: a plain top-level window of this process.
class ParentWindow {
 public:
  ParentWindow() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "SaverLoopTestParent";
    RegisterClassA(&windowClass);
    window_ = CreateWindowExA(0, "SaverLoopTestParent", "preview parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 40, 360,
                              280, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  }
  ~ParentWindow() {
    if (IsWindow(window_)) DestroyWindow(window_);
    UnregisterClassA("SaverLoopTestParent", GetModuleHandleA(nullptr));
  }
  ParentWindow(const ParentWindow&) = delete;
  ParentWindow& operator=(const ParentWindow&) = delete;
  HWND Get() const { return window_; }

 private:
  HWND window_;
};

void PostToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  PostMessageA(window, message, wParam, lParam);
}

// The preview fills its parent's client area, never fades, ignores keys,
// clicks and movement, keeps the cursor, and ends when the parent goes.
TEST(SaverLoop, PreviewIsAChildThatOnlyItsParentEnds) {
  const ParentWindow parent;
  ASSERT_NE(parent.Get(), nullptr);
  RecordingHost host;
  host.configure = [](RecordingHost& h) { h.general.fadeOnOpen = 1; };
  WindowFacts facts;
  RECT parentClient{};
  LRESULT cursorResult = -1;
  constexpr int kParentGoesAt = 30;
  host.script = [&](RecordingHost&, HWND window, int frame) -> HRESULT {
    if (frame == 1) {
      facts = FactsOf(window);
      GetClientRect(parent.Get(), &parentClient);
      MapWindowPoints(nullptr, parent.Get(), reinterpret_cast<POINT*>(&facts.rect), 2);
      cursorResult =
          SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
      PostToWindow(window, WM_KEYDOWN, 'A', 0);
      PostToWindow(window, WM_KEYUP, 'A', 0);
      PostToWindow(window, WM_KEYUP, VK_ESCAPE, 0);  // escapeOnly is off
      PostToWindow(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
      PostToWindow(window, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
      for (int i = 0; i < 10; ++i) PostToWindow(window, WM_MOUSEMOVE, 0, MAKELPARAM(20 + i, 30));
      PostToWindow(window, WM_ACTIVATE, WA_INACTIVE, 0);
    }
    if (frame == kParentGoesAt) DestroyWindow(parent.Get());
    return S_OK;
  };
  host.Run(RunMode::Preview, parent.Get());
  EXPECT_FALSE(host.hitFrameLimit);
  EXPECT_EQ(host.frames, kParentGoesAt);
  EXPECT_TRUE(facts.style & WS_CHILD);
  EXPECT_FALSE(facts.exStyle & (WS_EX_LAYERED | WS_EX_TOPMOST));
  EXPECT_EQ(facts.parent, parent.Get());
  EXPECT_EQ(facts.rect.left, 0);
  EXPECT_EQ(facts.rect.top, 0);
  EXPECT_EQ(facts.rect.right, parentClient.right);
  EXPECT_EQ(facts.rect.bottom, parentClient.bottom);
  EXPECT_NE(cursorResult, 1);  // the cursor is not hidden
  EXPECT_FALSE(host.Exit().closeRequested);
  EXPECT_EQ(host.calls.back().hook, "ShutdownGL");
  EXPECT_FALSE(host.calls.back().windowAlive);
}

TEST(SaverLoop, PreviewEndsOnEscapeReleaseWithEscapeOnly) {
  const ParentWindow parent;
  RecordingHost host;
  host.configure = [](RecordingHost& h) { h.general.escapeOnly = 1; };
  host.script = [&](RecordingHost&, HWND window, int frame) -> HRESULT {
    if (frame == 2) PostToWindow(window, WM_KEYUP, VK_ESCAPE, 0);
    return S_OK;
  };
  host.Run(RunMode::Preview, parent.Get());
  EXPECT_FALSE(host.hitFrameLimit);
  EXPECT_LE(host.frames, 3);
  EXPECT_TRUE(IsWindow(parent.Get()));
}

TEST(SaverLoop, PreviewWithoutAParentEndsAtOnce) {
  for (const HWND parent : {static_cast<HWND>(nullptr), reinterpret_cast<HWND>(static_cast<UINT_PTR>(0x3FFFF0))}) {
    RecordingHost host;
    host.Run(RunMode::Preview, parent);
    EXPECT_EQ(host.HookSequence(), (Sequence{"OnRunStart"}));
  }
}

}  // namespace
