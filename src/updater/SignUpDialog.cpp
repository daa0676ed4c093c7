// The newsletter dialog: it records when it was shown, takes the typed name
// and address at Continue (Enter; Escape and closing post Continue), starts
// the one worker and runs the progress bar until the worker is done or the
// 10 seconds are over.
#include <windows.h>

#include <commctrl.h>

#include <ctime>

#include "COMMON/RegistryKey.h"
#include "updater/EmailLooksValid.h"
#include "updater/InstallRequestLink.h"
#include "updater/SignUp.h"
#include "updater/SignUpIds.h"

namespace {

constexpr UINT_PTR kEndTimer = 0;       // ends the dialog after kEndDelay
constexpr UINT_PTR kProgressTimer = 1;  // moves the bar one step
constexpr UINT kEndDelay = 10000;       // milliseconds
constexpr UINT kProgressStep = 100;     // milliseconds; the bar's range of 100 takes 10 seconds
constexpr int kFullProgress = 100;

constexpr const char* kMakerKeyPath = "Software\\Quorvane Graphics";
constexpr const char* kAskedValue = "ci asked";

// Notes the time of this showing.
void RecordShowing() {
  const RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, kMakerKeyPath, KEY_ALL_ACCESS);
  if (!key.IsOpen()) return;
  const auto now = static_cast<DWORD>(std::time(nullptr));
  RegSetValueExA(key.Get(), kAskedValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&now), sizeof now);
}

std::string ControlText(HWND dialog, int control) {
  char text[kTypedTextLimit + 1] = {};
  GetDlgItemTextA(dialog, control, text, sizeof text);
  return text;
}

void OnInitDialog(HWND dialog, SignUpState& state) {
  state.dialog = dialog;
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&controls);
  ShowWindow(GetDlgItem(dialog, IDC_PROGRESS), SW_HIDE);
  if (HICON icon = LoadIconA(state.instance, MAKEINTRESOURCEA(IDI_SIGN_UP))) {
    SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageA(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  }
  RecordShowing();
  SetFocus(GetDlgItem(dialog, IDC_NAME));
}

void OnContinue(HWND dialog, SignUpState& state) {
  if (state.started) return;
  SetDlgItemTextA(dialog, IDC_INVITATION, "Checking for later version.");
  state.name = ControlText(dialog, IDC_NAME);
  state.email = ControlText(dialog, IDC_EMAIL);
  state.sendContact = EmailLooksValid(state.email.c_str());
  for (const int control : {IDC_PRIVACY_NOTE, IDC_NAME_LABEL, IDC_EMAIL_LABEL, IDC_NAME, IDC_EMAIL, IDOK}) {
    ShowWindow(GetDlgItem(dialog, control), SW_HIDE);
  }
  ShowWindow(GetDlgItem(dialog, IDC_PROGRESS), SW_SHOW);
  // Marked before the thread exists, so a second Continue cannot start another.
  state.started = true;
  if (HANDLE worker = CreateThread(nullptr, 0, NotifyWorker, &state, 0, nullptr)) {
    SetThreadPriority(worker, THREAD_PRIORITY_BELOW_NORMAL);
    CloseHandle(worker);
  }
  SetTimer(dialog, kProgressTimer, kProgressStep, nullptr);
  SetTimer(dialog, kEndTimer, kEndDelay, nullptr);
}

void OnTimer(HWND dialog, SignUpState& state, UINT_PTR timer) {
  if (timer == kProgressTimer) {
    SendDlgItemMessageA(dialog, IDC_PROGRESS, PBM_SETPOS, static_cast<WPARAM>(state.progress++), 0);
    SetTimer(dialog, kProgressTimer, kProgressStep, nullptr);
    return;
  }
  SendDlgItemMessageA(dialog, IDC_PROGRESS, PBM_SETPOS, kFullProgress, 0);
  EndDialog(dialog, static_cast<INT_PTR>(timer));
}

INT_PTR CALLBACK SignUpDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) SetWindowLongPtrA(dialog, DWLP_USER, lParam);
  auto* state = reinterpret_cast<SignUpState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  if (state == nullptr) return 0;
  switch (message) {
    case WM_INITDIALOG: OnInitDialog(dialog, *state); break;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) OnContinue(dialog, *state);
      // Escape and the close button send the same notice as Continue.
      if (LOWORD(wParam) == IDCANCEL && !state->started) PostMessageA(dialog, WM_COMMAND, IDOK, 0);
      break;
    case WM_TIMER: OnTimer(dialog, *state, wParam); break;
    case kNoticeSentMessage: EndDialog(dialog, 0); break;
    default: break;
  }
  return 0;
}

}  // namespace

int RunSignUp(HINSTANCE instance, const char* commandLine, bool (*isConnected)()) {
  // The worker may outlive the dialog until the process ends; the state
  // stays for the whole process so that it never reads released memory.
  static SignUpState state;
  state = SignUpState{};
  state.instance = instance;
  if (isConnected == nullptr || !isConnected()) return 0;
  state.commandLine = commandLine ? commandLine : "";
  DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_SIGN_UP), nullptr, SignUpDialogProc, reinterpret_cast<LPARAM>(&state));
  return 0;
}
