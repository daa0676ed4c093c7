/*
 * Runs the settings dialog for the host: one window procedure serves the dialog and its pages,
 * finds the host in the window's user data and hands it the message. The host's method lets the
 * settings state observe the message, offers it to AddSettingsPages, then does its own handling
 * and returns what SettingsPageProc gives. A paint DC opened at the start stays in settings_
 * through these steps and is closed on both ways out.
 */
#include "saver/SaverSettingsDialog.h"

#include <utility>

#include "config/SettingsDialog.h"
#include "config/WindowMessages.h"
#include "saver/SaverHost.h"

namespace {

// The one procedure of the dialog and of every page. The host is attached to
// each window when it is created (the dialog's and the pages' creation
// parameter), so every message reaches the host's dialog method.
INT_PTR CALLBACK SettingsDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) SetWindowLongPtrA(window, DWLP_USER, lParam);
  auto* host = reinterpret_cast<SaverHost*>(GetWindowLongPtrA(window, DWLP_USER));
  // Messages that arrive before WM_INITDIALOG, such as WM_SETFONT, find a null pointer; FALSE
  // leaves them to the default handling.
  return host != nullptr ? host->SettingsDialogMethod(window, message, wParam, lParam) : FALSE;
}

}  // namespace

INT_PTR ShowSettingsDialog(HINSTANCE instance, SaverHost& host, HWND owner, SystemReportSource systemReport) {
  host.SetSystemReport(std::move(systemReport));
  return RunSettingsDialog(instance, owner, SettingsDialogProc, reinterpret_cast<LPARAM>(&host));
}

PageContext SaverHost::DialogPageContext() {
  // The lambda captures this, so the context must not outlive the host.
  return PageContext{general, settings_, [this] { return VersionText(); }};
}

INT_PTR SaverHost::SettingsDialogMethod(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ObserveDialogMessage(settings_, window, message, lParam);
  PAINTSTRUCT paint{};
  if (message == WM_PAINT) settings_.paintDc = BeginPaint(window, &paint);
  const auto endPaint = [&] {
    if (message != WM_PAINT) return;
    EndPaint(window, &paint);
    settings_.paintDc = nullptr;
  };

  if (AddSettingsPages(window, message, wParam, lParam) == 1) {
    // BeginPaint has already run for a WM_PAINT, so this early return needs its EndPaint too.
    endPaint();
    return 0;
  }
  PageContext context = DialogPageContext();
  switch (message) {
    case WM_INITDIALOG:
      InitSettingsDialog(settings_, window, SettingsDialogProc, reinterpret_cast<LPARAM>(this));
      break;
    case WM_PAGEINIT:
      AddDialogPages(settings_);
      PersistSettings(window, false, 0);
      ShowLoadedOptions(context, window);
      break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: ResetDialogCursor(); break;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) PersistSettings(settings_.dialog, true, 0);
      OnDialogCommand(context, window, wParam);
      break;
    case WM_DESTROY: OnDialogDestroy(settings_, window); break;
    default: break;
  }
  const INT_PTR result = SettingsPageProc(window, message, wParam, lParam);
  endPaint();
  return result;
}
