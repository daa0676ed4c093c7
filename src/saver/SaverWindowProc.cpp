// The saver window's messages. In the full-screen run any key, button, enough
// mouse movement or the loss of activation ends the saver (with escapeOnly
// only the release of Escape), after the password check once the grace period
// is over; the cursor is hidden and task switching commands are swallowed. In
// the preview the window only paints, and ends when its parent destroys it.
#include "COMMON/WindowDC.h"
#include "saver/DisplayMonitors.h"
#include "saver/ProcessState.h"
#include "saver/SaverHost.h"

namespace {

// Notifications of the music window (the multimedia window class's own
// message numbers).
constexpr UINT kMusicNotifyMode = WM_USER + 200;
constexpr UINT kMusicNotifyError = WM_USER + 205;

// Sent to top-level windows when a monitor's DPI changes (Windows 8.1 on).
constexpr UINT kDpiChangedMessage = 0x02E0;

// lParam of SC_MONITORPOWER: the display goes to low power or off.
constexpr LPARAM kMonitorLowPower = 1;
constexpr LPARAM kMonitorOff = 2;

}  // namespace

LRESULT SaverHost::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (FilterWindowMessage(window, message, wParam, lParam) == 1) return 1;
  downloadManager_.HandleWindowMessage(window, message, wParam, lParam);

  const bool fullScreen = IsFullScreen();
  switch (message) {
    case WM_CREATE: exitRules_.creationTick = GetTickCount(); break;
    case WM_DESTROY:
      if (window == g_process.mainWindow) PostQuitMessage(0);
      break;
    case WM_ACTIVATE:
    case WM_ACTIVATEAPP:
      // Only the main window's loss counts: a window that the fade-in
      // replaced loses the activation to its successor, not to the user.
      if (fullScreen && !exitRules_.passwordDialogOpen && wParam == 0 && window == g_process.mainWindow) {
        RequestExit(window);
        return 0;
      }
      break;
    case WM_PAINT: return OnPaint(window, wParam, lParam);
    case WM_CLOSE: return OnClose(window, wParam, lParam);
    case WM_SETCURSOR:
      if (fullScreen && !exitRules_.passwordDialogOpen) {
        SetCursor(nullptr);
        return 1;
      }
      break;
    case WM_KEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      if (exitRules_.InputEnds(fullScreen, general.escapeOnly != 0)) RequestExit(window);
      break;
    case WM_KEYUP:
      if (general.escapeOnly && wParam == VK_ESCAPE) {
        RequestExit(window);
        return 0;
      }
      break;
    case WM_MOUSEMOVE:
      if (exitRules_.InputEnds(fullScreen, general.escapeOnly != 0)) return OnMouseMove(window, wParam, lParam);
      break;
    case WM_SYSCOMMAND:
      if (fullScreen) return OnSystemCommand(window, wParam, lParam);
      break;
    case WM_POWERBROADCAST:
      if (fullScreen && wParam == PBT_POWERSETTINGCHANGE && lParam != 0) {
        OnPowerSetting(*reinterpret_cast<const POWERBROADCAST_SETTING*>(lParam));
        return TRUE;
      }
      break;
    case WM_DISPLAYCHANGE:
    case kDpiChangedMessage:
      if (followsDesktop_ && window == g_process.mainWindow) {
        OnDisplayChange(window);
        return 0;
      }
      break;
    case kMusicNotifyMode: break;
    case kMusicNotifyError:
      if (lParam != 0) MusicErrorFallBack();
      break;
    default: break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void SaverHost::RequestExit(HWND window) {
  exitRules_.closeRequested = true;
  PostMessageA(window, WM_CLOSE, 0, 0);
}

// Nothing is painted before the scene exists. Otherwise the scene is drawn
// into the main window, which may be a newer window than the one painted
// (and is none once the run has ended), and the default processing
// validates the painted window.
LRESULT SaverHost::OnPaint(HWND window, WPARAM wParam, LPARAM lParam) {
  if (paused_) return 0;
  inactive_ = false;
  if (g_process.mainWindow != nullptr) {
    const WindowDC dc(g_process.mainWindow);
    RenderScene(g_process.mainWindow, dc);
  }
  return DefWindowProcA(window, WM_PAINT, wParam, lParam);
}

// A full-screen saver closes only on the user's exit input; the preview
// closes whenever asked.
LRESULT SaverHost::OnClose(HWND window, WPARAM wParam, LPARAM lParam) {
  if (!IsFullScreen()) return DefWindowProcA(window, WM_CLOSE, wParam, lParam);
  if (exitRules_.closeRequested && !exitRules_.passwordDialogOpen && PasswordAllowsClose(window)) {
    DestroyWindow(window);
  }
  return 0;
}

// Within the grace period after the window's creation no password is asked.
// While the check runs the cursor shows and no input counts as an exit; a
// refused password leaves the saver running with the close still requested.
bool SaverHost::PasswordAllowsClose(HWND window) {
  if (exitRules_.MayCloseWithoutPassword(GetTickCount())) return true;
  const auto cursorParam = static_cast<LPARAM>(MAKELONG(HTCLIENT, WM_MOUSEMOVE));
  exitRules_.passwordDialogOpen = true;
  SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), cursorParam);
  const BOOL allowed = passwordCheck_ ? passwordCheck_(window) : TRUE;
  exitRules_.passwordDialogOpen = false;
  SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), cursorParam);
  return allowed != 0;
}

LRESULT SaverHost::OnMouseMove(HWND window, WPARAM, LPARAM lParam) {
  if (exitRules_.CountMouseMove(MousePositionFromParam(static_cast<std::uint32_t>(lParam)))) {
    inactive_ = false;
    RequestExit(window);
  }
  return 0;
}

// Task switching, closing and a second screen saver are swallowed. A display
// powering down pauses drawing (and the music) until the next paint or
// enough mouse movement; the default processing then does power it down.
LRESULT SaverHost::OnSystemCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  switch (wParam & 0xFFF0) {
    case SC_NEXTWINDOW:
    case SC_PREVWINDOW:
    case SC_CLOSE:
    case SC_SCREENSAVE: return 0;
    case SC_MONITORPOWER: OnDisplayPower(lParam != kMonitorLowPower && lParam != kMonitorOff); break;
    default: break;
  }
  return DefWindowProcA(window, WM_SYSCOMMAND, wParam, lParam);
}

// Monitors came, went, moved or changed size (or DPI): the window covers the
// new desktop and each monitor's scene is fitted to its new viewport. The
// cursor stands elsewhere in the moved window's client area without the user
// touching it, so the next mouse position is taken as the new starting point
// rather than counted as movement.
void SaverHost::OnDisplayChange(HWND window) {
  fittedDesktop_ = CurrentDesktopLayout();
  const ScreenRect& screen = fittedDesktop_.screen;
  SetWindowPos(window, HWND_TOPMOST, screen.left, screen.top, screen.Width(), screen.Height(),
               SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  exitRules_.ForgetMousePosition();
  Resize(window);
}

// The display-state notifications of current systems follow the rule of
// SC_MONITORPOWER, which those systems no longer send.
void SaverHost::OnPowerSetting(const POWERBROADCAST_SETTING& setting) {
  switch (DisplayPowerChangeOf(setting)) {
    case DisplayPowerChange::Off: OnDisplayPower(false); break;
    case DisplayPowerChange::On: OnDisplayPower(true); break;
    case DisplayPowerChange::None: break;
  }
}

// A display going off pauses drawing and stops the music until the next
// paint or enough mouse movement; one coming on lets drawing go on.
void SaverHost::OnDisplayPower(bool on) {
  if (on) {
    inactive_ = false;
    return;
  }
  inactive_ = true;
  OnDisplayPowerDown();
  CloseMusicPlayer();
}
