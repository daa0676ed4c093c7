// The exit rules of the full-screen saver window, driven by messages posted to
// the real window of a run inside this test process: which inputs end the run,
// which do not, and the password check after the grace period.
#include <gtest/gtest.h>

#include <vector>

#include "RecordingHost.h"
#include "support/CaseName.h"

namespace {

// A message for the saver window. Mouse moves marked kAtCursor go to the
// pointer's real position: the system may already have reported it, so it is
// sent first and then counts as the first changed position either way.
struct Input {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

constexpr LPARAM kAtCursor = -1;

Input Key(UINT message, WPARAM key) { return {message, key, 0}; }
Input Move(int x, int y) { return {WM_MOUSEMOVE, 0, MAKELPARAM(x, y)}; }
Input MoveToCursor() { return {WM_MOUSEMOVE, 0, kAtCursor}; }

struct InputCase {
  const char* name;
  bool escapeOnly;
  std::vector<Input> inputs;
  bool ends;
  bool aboutActivation = false;  // lets the loss of activation through
};

DRZ_PRINT_CASE_BY_NAME(InputCase)

LPARAM CursorParam(HWND window) {
  POINT cursor{};
  GetCursorPos(&cursor);
  ScreenToClient(window, &cursor);
  return MAKELPARAM(cursor.x, cursor.y);
}

// Five changed positions, the pointer's own first.
std::vector<Input> FiveMoves() { return {MoveToCursor(), Move(1, 1), Move(2, 1), Move(3, 1), Move(4, 1)}; }

std::vector<Input> Plus(std::vector<Input> inputs, const std::vector<Input>& more) {
  inputs.insert(inputs.end(), more.begin(), more.end());
  return inputs;
}

constexpr int kInputFrame = 2;
constexpr int kLastFrame = 25;

class SaverInput : public ::testing::TestWithParam<InputCase> {};

TEST_P(SaverInput, EndsTheRunOrNot) {
  const InputCase& c = GetParam();
  RecordingHost host;
  host.keepActivation = !c.aboutActivation;
  host.configure = [&c](RecordingHost& h) { h.general.escapeOnly = c.escapeOnly ? 1 : 0; };
  host.script = [&c](RecordingHost&, HWND window, int frame) -> HRESULT {
    if (frame == kInputFrame) {
      for (const Input& input : c.inputs) {
        const LPARAM lParam = input.lParam == kAtCursor ? CursorParam(window) : input.lParam;
        PostMessageA(window, input.message, input.wParam, lParam);
      }
    }
    return frame == kLastFrame ? E_FAIL : S_OK;
  };
  host.Run(RunMode::FullScreen);
  ASSERT_FALSE(host.hitFrameLimit);
  if (c.ends) {
    EXPECT_LE(host.frames, kInputFrame + 1) << "the input did not end the run";
    EXPECT_FALSE(host.calls.back().windowAlive);
  } else {
    EXPECT_EQ(host.frames, kLastFrame) << "the input ended the run";
    EXPECT_TRUE(host.calls.back().windowAlive);
  }
}

INSTANTIATE_TEST_SUITE_P(
    SaverInput, SaverInput,
    ::testing::Values(
        InputCase{"KeyPressEnds", false, {Key(WM_KEYDOWN, 'A')}, true},
        InputCase{"LeftClickEnds", false, {{WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5)}}, true},
        InputCase{"RightClickEnds", false, {{WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5)}}, true},
        InputCase{"MiddleClickEnds", false, {{WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(5, 5)}}, true},
        InputCase{"FiveMovesDoNotEnd", false, FiveMoves(), false},
        InputCase{"SixthChangedPositionEnds", false, Plus(FiveMoves(), {Move(5, 1)}), true},
        InputCase{"RepeatedPositionsDoNotCount", false, Plus(FiveMoves(), {Move(4, 1), Move(4, 1), Move(4, 1)}), false},
        InputCase{"KeyReleaseAloneDoesNotEnd", false, {Key(WM_KEYUP, 'A'), Key(WM_KEYUP, VK_ESCAPE)}, false},
        InputCase{"LossOfActivationEnds", false, {{WM_ACTIVATE, WA_INACTIVE, 0}}, true, true},
        InputCase{"AppDeactivationEnds", false, {{WM_ACTIVATEAPP, FALSE, 0}}, true, true},
        InputCase{"ActivationDoesNotEnd", false, {{WM_ACTIVATE, WA_ACTIVE, 0}}, false, true},
        InputCase{"CloseWithoutExitInputDoesNotEnd", false, {{WM_CLOSE, 0, 0}}, false},
        InputCase{"EscapeOnlyIgnoresOtherInput", true,
                  Plus(Plus(FiveMoves(), {Move(5, 1), Move(6, 1)}), {Key(WM_KEYDOWN, 'A'),
                                                                     Key(WM_KEYUP, 'A'),
                                                                     Key(WM_KEYDOWN, VK_ESCAPE),
                                                                     {WM_LBUTTONDOWN, MK_LBUTTON, 0},
                                                                     {WM_RBUTTONDOWN, MK_RBUTTON, 0}}),
                  false},
        InputCase{"EscapeOnlyEndsOnEscapeRelease", true, {Key(WM_KEYDOWN, VK_ESCAPE), Key(WM_KEYUP, VK_ESCAPE)}, true},
        InputCase{"EscapeOnlyStillEndsOnLossOfActivation", true, {{WM_ACTIVATE, WA_INACTIVE, 0}}, true, true}),
    CaseName<InputCase>);

// A message the effect's filter takes gets no other treatment.
TEST(SaverInputFilter, FilteredMessagesGetNoOtherTreatment) {
  RecordingHost host;
  host.filter = [](UINT message) -> LRESULT { return message == WM_KEYDOWN ? 1 : 0; };
  bool closeRequested = true;
  host.script = [&](RecordingHost& h, HWND window, int frame) -> HRESULT {
    if (frame == kInputFrame) PostMessageA(window, WM_KEYDOWN, 'A', 0);
    closeRequested = h.Exit().closeRequested;
    return frame == kLastFrame ? E_FAIL : S_OK;
  };
  host.Run(RunMode::FullScreen);
  EXPECT_EQ(host.frames, kLastFrame);
  EXPECT_FALSE(closeRequested);
}

// Closing, task switching and a second screen saver are swallowed: the
// default processing of SC_CLOSE would send WM_CLOSE.
TEST(SaverInputSystemCommands, AreSwallowedInFullScreen) {
  RecordingHost host;
  std::vector<LRESULT> results;
  host.script = [&](RecordingHost&, HWND window, int frame) -> HRESULT {
    if (frame == kInputFrame) {
      for (const int command : {SC_CLOSE, SC_SCREENSAVE, SC_NEXTWINDOW, SC_PREVWINDOW}) {
        results.push_back(SendMessageA(window, WM_SYSCOMMAND, static_cast<WPARAM>(command), 0));
      }
    }
    return frame == kLastFrame ? E_FAIL : S_OK;
  };
  host.Run(RunMode::FullScreen);
  EXPECT_EQ(host.frames, kLastFrame);
  EXPECT_EQ(results, (std::vector<LRESULT>{0, 0, 0, 0}));
  EXPECT_EQ(host.closeMessages, 0);
}

TEST(SaverInputCursor, FullScreenHidesTheCursor) {
  RecordingHost host;
  LRESULT result = 0;
  host.script = [&](RecordingHost&, HWND window, int) -> HRESULT {
    result = SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return E_FAIL;
  };
  host.Run(RunMode::FullScreen);
  EXPECT_EQ(result, 1);
}

// The password routine of this test: refuses the first time, allows after.
// It also looks at what the saver window does while it runs.
struct PasswordProbe {
  RecordingHost* host = nullptr;
  int checks = 0;
  bool dialogFlagSeen = false;
  bool cursorHiddenDuringCheck = false;
  bool inputCountedDuringCheck = false;
};
PasswordProbe g_probe;

BOOL RefuseOnceThenAllow(HWND window) {
  ++g_probe.checks;
  g_probe.dialogFlagSeen = g_probe.host->Exit().passwordDialogOpen;
  g_probe.cursorHiddenDuringCheck =
      SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)) == 1;
  SendMessageA(window, WM_KEYDOWN, 'B', 0);
  MSG pending;
  g_probe.inputCountedDuringCheck = PeekMessageA(&pending, window, WM_CLOSE, WM_CLOSE, PM_NOREMOVE) != FALSE;
  return g_probe.checks >= 2;
}

BOOL CountingCheck(HWND) {
  ++g_probe.checks;
  return TRUE;
}

// After the grace period a close asks for the password; a refusal keeps the
// saver running and the next exit input asks again.
TEST(SaverInputPassword, RefusedPasswordKeepsTheSaverRunning) {
  RecordingHost host;
  g_probe = PasswordProbe{&host};
  host.SetPasswordCheck(RefuseOnceThenAllow);
  host.configure = [](RecordingHost& h) { h.SetPasswordGraceSeconds(0); };
  bool runningAfterRefusal = false;
  host.script = [&](RecordingHost& h, HWND window, int frame) -> HRESULT {
    Sleep(1);  // so that the grace period of 0 seconds is over
    if (frame == 2) PostMessageA(window, WM_KEYDOWN, 'A', 0);
    if (frame == 5) {
      runningAfterRefusal = g_probe.checks == 1 && h.Exit().closeRequested && !h.Exit().passwordDialogOpen;
      PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    }
    return frame == kLastFrame ? E_FAIL : S_OK;
  };
  host.Run(RunMode::FullScreen);
  EXPECT_TRUE(runningAfterRefusal);
  EXPECT_EQ(g_probe.checks, 2);
  EXPECT_EQ(host.frames, 5);
  EXPECT_TRUE(g_probe.dialogFlagSeen);
  EXPECT_FALSE(g_probe.cursorHiddenDuringCheck);
  EXPECT_FALSE(g_probe.inputCountedDuringCheck);
  EXPECT_FALSE(host.Exit().passwordDialogOpen);
}

TEST(SaverInputPassword, NoPasswordWithinTheGracePeriod) {
  RecordingHost host;
  g_probe = PasswordProbe{&host};
  host.SetPasswordCheck(CountingCheck);
  host.script = [](RecordingHost&, HWND window, int frame) -> HRESULT {
    if (frame == kInputFrame) PostMessageA(window, WM_KEYDOWN, 'A', 0);
    return frame == kLastFrame ? E_FAIL : S_OK;
  };
  host.Run(RunMode::FullScreen);
  EXPECT_EQ(host.frames, kInputFrame);
  EXPECT_EQ(g_probe.checks, 0);
}

// Wine reports the NT family, which guards the password itself.
TEST(SaverInputPassword, NtFamilyNeedsNoPasswordRoutine) {
  OSVERSIONINFOA version{};
  version.dwOSVersionInfoSize = sizeof version;
  ASSERT_TRUE(GetVersionExA(&version));
  if (version.dwPlatformId != VER_PLATFORM_WIN32_NT) GTEST_SKIP() << "not the NT family";
  EXPECT_EQ(VerifyPassword(nullptr), TRUE);
  ChangePassword(nullptr);  // returns at once, without a dialog
}

}  // namespace
