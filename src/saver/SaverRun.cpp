// The saver run: start-up, the message loop with frame pacing and fade-in,
// and teardown. The exit rules that end the loop live in the window procedure.
#include <optional>
#include <utility>

#include "COMMON/EncodedText.h"
#include "COMMON/ProductTexts.h"
#include "COMMON/WindowDC.h"
#include "saver/DisplayMonitors.h"
#include "saver/FadeIn.h"
#include "saver/FramePacing.h"
#include "saver/ProcessState.h"
#include "saver/SaverDisplayMode.h"
#include "saver/SaverHost.h"
#include "saver/SaverInstanceLock.h"
#include "saver/SaverTexts.h"
#include "saver/SaverWindow.h"
#include "saver/SaverWindowClass.h"
#include "saver/ScreenSaverRunningNotice.h"
#include "saver/SystemFrameWaiter.h"

namespace {

// How often the loop looks for a changed desktop that no message announced.
constexpr std::uint32_t kDesktopCheckMs = 500;

using LayeredAttributesRoutine = BOOL(WINAPI*)(HWND window, COLORREF key, BYTE alpha, DWORD flags);

RECT VirtualScreenRect() {
  const ScreenRect screen = VirtualScreen();
  return RECT{screen.left, screen.top, screen.right, screen.bottom};
}

void CopyDecoded(const char* encoded, char (&buffer)[kSaverTextCapacity]) {
  EncodedText text(encoded);
  lstrcpynA(buffer, text, kSaverTextCapacity);
}

// The current saver window at the end of the run: destroyed if it still
// exists (the loop can end with it alive), after it stopped being the main
// window so that its destruction posts no quit message.
class RunWindow {
 public:
  RunWindow() = default;
  ~RunWindow() {
    const HWND window = std::exchange(g_process.mainWindow, nullptr);
    if (window && IsWindow(window)) DestroyWindow(window);
  }
  RunWindow(const RunWindow&) = delete;
  RunWindow& operator=(const RunWindow&) = delete;
};

}  // namespace

void SaverHost::DoSaver(HWND parent, int showCommand) {
  SaverWindowLayout layout;
  CopyDecoded(SaverTexts::WindowClassName(), layout.className);
  CopyDecoded(IsFullScreen() ? ProductTexts::ProductName() : SaverTexts::PreviewTitle(), layout.title);

  PersistSettings(parent, false, 0);
  OnRunStart();

  const SaverWindowClass windowClass(g_process.instance, layout.className);
  if (!windowClass.IsRegistered()) {
    ShowRunWarning(nullptr, SaverTexts::ClassFailureText(), SaverTexts::ClassFailureCaption());
    return;
  }
  // Taken before any window is made, and held until the run's window is gone.
  std::optional<SaverInstanceLock> instanceLock;
  if (IsFullScreen() && !instanceLock.emplace().Held()) {
    ActivateRunningSaver(layout);
    return;
  }
  if (!PrepareWindowLayout(parent, layout)) return;

  SaverDisplayMode displayMode;
  if (IsFullScreen() && general.useDisplayMode) {
    if (!displayMode.Switch(general.modeWidth, general.modeHeight, general.modeBitsPerPixel, general.modeRefreshRate)) {
      ShowRunWarning(parent, SaverTexts::DisplayModeFailureText(), ProductTexts::ProductName());
      return;
    }
    // The switch changes the primary display; the window covers the
    // desktop as the switched mode gives it.
    layout.rect = VirtualScreenRect();
  }

  inactive_ = true;
  const RunWindow runWindow;
  const HWND window = CreateSaverWindow(layout);
  if (window == nullptr) {
    ShowRunWarning(nullptr, SaverTexts::WindowFailureText(), SaverTexts::WindowFailureCaption());
    return;
  }
  g_process.mainWindow = window;

  if (general.fadeOnOpen) BeginFadeIn(window);

  ScreenSaverRunningNotice runningNotice;
  if (IsFullScreen()) {
    runningNotice.Begin();
    displayPowerNotice_.Register(window);
  }

  WindowDC dc(window);
  if (CreateScene(window, dc) < 0) {
    EndFadeAndPowerNotice();
    return;
  }
  paused_ = false;
  if (IsFullScreen()) SetForegroundWindow(window);
  ShowWindow(window, showCommand);
  if (IsFullScreen()) downloadManager_.ScheduleUpdateCheck(window);

  // The display-mode restore at the end changes the desktop too, after the
  // scene's context has gone: only the loop's window follows the desktop.
  fittedDesktop_ = CurrentDesktopLayout();
  followsDesktop_ = IsFullScreen();
  RunMessageLoop(dc, layout, showCommand);
  followsDesktop_ = false;

  EndFadeAndPowerNotice();
  ShutdownGL(g_process.mainWindow, dc);
  dc.Release();
  runningNotice.End();
  displayMode.Restore();
  StopMusic();
}

// The opacity routine's library and the display power registration end with
// the run, whichever way it ends after the scene was asked for.
void SaverHost::EndFadeAndPowerNotice() {
  layeredWindowLibrary_.Free();
  displayPowerNotice_.Unregister();
}

// A later start hands the activation to the running saver's window, when
// that has one yet.
void SaverHost::ActivateRunningSaver(const SaverWindowLayout& layout) {
  const HWND running = FindWindowA(layout.className, layout.title);
  if (running != nullptr) SetForegroundWindow(running);
}

// Where the window goes: the preview parent's client area (the run ends
// silently without a parent), or every monitor.
bool SaverHost::PrepareWindowLayout(HWND parent, SaverWindowLayout& layout) {
  if (!IsFullScreen()) {
    if (parent == nullptr || !IsWindow(parent)) return false;
    GetClientRect(parent, &layout.rect);
    layout.parent = parent;
    layout.style = kPreviewStyle;
    layout.exStyle = 0;
    return true;
  }
  layout.rect = VirtualScreenRect();
  layout.parent = nullptr;
  layout.style = kFullScreenStyle;
  layout.exStyle = kFullScreenExStyle | (general.fadeOnOpen ? WS_EX_LAYERED : 0u);
  return true;
}

// Without the opacity routine's library the window is not faded at all.
void SaverHost::BeginFadeIn(HWND window) {
  layeredWindowLibrary_ = SystemLibrary(EncodedText(SaverTexts::LayeredWindowLibrary()));
  if (layeredWindowLibrary_.IsLoaded()) {
    layeredAlpha_ = 1;
    ApplyLayeredAlpha(window, layeredAlpha_);
  } else {
    general.fadeOnOpen = 0;
    layeredAlpha_ = kOpaqueAlpha;
  }
}

// Frames are drawn only while no message waits, so input and the exit rules
// always go first; nothing is drawn while paused, before the first paint, or
// while the display is powered down (when the saver supports power-down).
void SaverHost::RunMessageLoop(WindowDC& dc, const SaverWindowLayout& layout, int showCommand) {
  const bool fullScreen = IsFullScreen();
  SystemFrameWaiter frameWaiter;
  for (;;) {
    MSG message;
    if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) return;
      TranslateMessage(&message);
      DispatchMessageA(&message);
      continue;
    }
    if (paused_ || (inactive_ && general.supportPowerDown)) {
      WaitMessage();
      continue;
    }
    if (fullScreen && general.fadeOnOpen && layeredAlpha_ < kOpaqueAlpha && !FadeInStep(dc, layout, showCommand)) {
      return;
    }
    if (fullScreen) FollowDesktopChanges();
    if (!framePacer_) framePacer_.emplace();
    framePacer_->Pace(general.frameRateIndex, frameWaiter);
    StartMusic();
    if (AdvanceFrame(g_process.mainWindow, dc) < 0) return;
    Sleep(0);
  }
}

// Windows tells every top-level window of a new layout, but not every
// system does (Wine following an X server's outputs changes its monitors
// without a message), so the loop also compares the layout twice a second;
// a comparison costs a few system calls.
void SaverHost::FollowDesktopChanges() {
  const std::uint32_t now = GetTickCount();
  if (now - desktopCheckTick_ < kDesktopCheckMs) return;
  desktopCheckTick_ = now;
  if (!(CurrentDesktopLayout() == fittedDesktop_)) OnDisplayChange(g_process.mainWindow);
}

bool SaverHost::FadeInStep(WindowDC& dc, const SaverWindowLayout& layout, int showCommand) {
  layeredAlpha_ = FadeAlpha(fadeClock_.Get().ElapsedSeconds());
  const HWND window = g_process.mainWindow;
  if (layeredAlpha_ < kOpaqueAlpha) {
    ApplyLayeredAlpha(window, layeredAlpha_);
    return true;
  }
  general.fadeOnOpen = 0;
  ApplyLayeredAlpha(window, kOpaqueAlpha);
  SetWindowLongA(window, GWL_EXSTYLE, GetWindowLongA(window, GWL_EXSTYLE) & ~WS_EX_LAYERED);
  return ReplaceWithPlainWindow(dc, layout, showCommand);
}

// A layered window stays slower to draw even when opaque, so the faded-in
// window is replaced by a plain one of the same class, title, style, parent
// and place. The new window is made hidden and gets its context and first
// frame before it shows, so the screen never shows it empty; it becomes the
// main window before it takes the activation, so the old window's loss of
// activation is not the user's exit, and destroying the old window posts no
// quit message. The display-power registration and the update-check timer
// move to it. A context that cannot be made ends the run, as at start.
bool SaverHost::ReplaceWithPlainWindow(WindowDC& dc, const SaverWindowLayout& layout, int showCommand) {
  const HWND old = g_process.mainWindow;
  SaverWindowLayout plain = layout;
  GetWindowRect(old, &plain.rect);
  plain.style = static_cast<DWORD>(GetWindowLongA(old, GWL_STYLE)) & ~static_cast<DWORD>(WS_VISIBLE);
  plain.exStyle = static_cast<DWORD>(GetWindowLongA(old, GWL_EXSTYLE)) & ~static_cast<DWORD>(WS_EX_LAYERED);
  const HWND fresh = CreateSaverWindow(plain);
  if (fresh == nullptr) {
    ShowRunWarning(nullptr, SaverTexts::WindowFailureText(), SaverTexts::WindowFailureCaption());
    return false;
  }
  WindowDC freshDc(fresh);
  if (InitGL(fresh, freshDc) < 0) {
    freshDc.Release();
    DestroyWindow(fresh);
    return false;
  }
  const bool goesOn = AdvanceFrame(fresh, freshDc) >= 0;
  g_process.mainWindow = fresh;
  if (displayPowerNotice_.IsRegistered()) displayPowerNotice_.Register(fresh);
  downloadManager_.MoveToWindow(fresh);
  ShowWindow(fresh, showCommand);
  SetForegroundWindow(fresh);
  WindowDC oldDc = std::exchange(dc, std::move(freshDc));
  oldDc.Release();
  DestroyWindow(old);
  return goesOn;
}

// The opacity routine is looked up by name: systems without layered windows
// lack it. Without the run's library, the system's is loaded for this call.
void SaverHost::ApplyLayeredAlpha(HWND window, std::int32_t alpha) const {
  const auto apply = [&](const SystemLibrary& library) {
    const auto routine = library.Find<LayeredAttributesRoutine>(EncodedText(SaverTexts::LayeredWindowRoutine()));
    const auto opacity = static_cast<BYTE>(alpha < 0 ? 0 : (alpha > kOpaqueAlpha ? kOpaqueAlpha : alpha));
    if (routine) routine(window, 0, opacity, LWA_ALPHA);
  };
  if (layeredWindowLibrary_.IsLoaded()) {
    apply(layeredWindowLibrary_);
  } else {
    apply(SystemLibrary(EncodedText(SaverTexts::LayeredWindowLibrary())));
  }
}
