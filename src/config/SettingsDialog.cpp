#include "config/SettingsDialog.h"

#include <commctrl.h>

#include <string>

#include "COMMON/EncodedText.h"
#include "COMMON/ProductTexts.h"
#include "config/ControlTooltip.h"
#include "config/DialogIds.h"
#include "config/DialogUtility.h"
#include "config/SettingsTexts.h"
#include "config/UpdateNotice.h"
#include "config/WindowMessages.h"

namespace {

constexpr INT_PTR kResultOk = IDOK;
constexpr INT_PTR kResultCancel = IDCANCEL;

// Names the dialog's state on the Settings dialog for the help relay's message filter.
const char* StateProperty() { return ENCODED_TEXT("DrizzletSettingsState"); }

// The pages the dialog builds itself, in tab order after the effect's.
const SettingsPage* const kDialogPages[] = {&MusicPage(), &GeneralPage(), &AboutPage()};

OwnedIcon LoadProgramIcon(HINSTANCE instance, int widthMetric, int heightMetric) {
  return OwnedIcon(static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_PROGRAM), IMAGE_ICON,
                                                 GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric), 0)));
}

void SetDialogIcons(SettingsDialogState& state, HWND dialog) {
  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE));
  state.bigIcon = LoadProgramIcon(instance, SM_CXICON, SM_CYICON);
  state.smallIcon = LoadProgramIcon(instance, SM_CXSMICON, SM_CYSMICON);
  SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(state.bigIcon.Get()));
  SendMessageA(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(state.smallIcon.Get()));
}

void SetCaption(HWND dialog) {
  std::string caption = EncodedText(ProductTexts::ProductName()).Text();
  caption += EncodedText(SettingsTexts::CaptionSuffix()).Text();
  if (caption.size() >= 1024) caption.resize(1023);
  SetWindowTextA(dialog, caption.c_str());
}

// Help mode: the dialog's question-mark button, then a click on a control
// of the shown page, shows that control's tooltip at once; leaving the
// control or pressing a key brings the normal timing back.
void RelayHelp(SettingsDialogState& state, HWND window, UINT message, LPARAM lParam) {
  const HWND page = state.pages.CurrentPage();
  if (message == WM_HELP) {
    const auto* help = reinterpret_cast<const HELPINFO*>(lParam);
    const HWND control = page != nullptr && help != nullptr ? GetDlgItem(page, help->iCtrlId) : nullptr;
    if (const HWND tooltip = ControlTooltip(control)) {
      ShowTooltipAtOnce(tooltip);
      state.helpControl = control;
    }
    return;
  }
  if (state.helpControl == nullptr) return;
  bool leave = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
  if (message == WM_MOUSEMOVE) {
    // The point is in the client coordinates of the window under the mouse;
    // it is compared in the help control's own.
    POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    MapWindowPoints(window, state.helpControl, &at, 1);
    RECT client{};
    GetClientRect(state.helpControl, &client);
    leave = PtInRect(&client, at) == FALSE;
  }
  if (!leave) return;
  if (const HWND tooltip = ControlTooltip(state.helpControl)) RestoreTooltipTiming(tooltip);
  state.helpControl = nullptr;
}

// Keys and mouse moves over a page's controls go to the controls, not to the
// dialog's procedure. The modal loop shows every message it takes to the
// thread's message filter, which passes these to the help relay as well.
LRESULT CALLBACK HelpMessageFilter(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const MSG*>(lParam);
  if (code == MSGF_DIALOGBOX && message != nullptr &&
      (message->message == WM_MOUSEMOVE || message->message == WM_KEYDOWN || message->message == WM_SYSKEYDOWN)) {
    const HWND root = GetAncestor(message->hwnd, GA_ROOT);
    if (auto* state = static_cast<SettingsDialogState*>(GetPropA(root, EncodedText(StateProperty()).Text()))) {
      RelayHelp(*state, message->hwnd, message->message, message->lParam);
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The message filter for the time of the modal dialog.
class MessageFilterHook {
 public:
  explicit MessageFilterHook(HOOKPROC filter)
      : hook_(SetWindowsHookExA(WH_MSGFILTER, filter, nullptr, GetCurrentThreadId())) {}
  ~MessageFilterHook() {
    if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
  }
  MessageFilterHook(const MessageFilterHook&) = delete;
  MessageFilterHook& operator=(const MessageFilterHook&) = delete;

 private:
  HHOOK hook_;
};

}  // namespace

INT_PTR RunSettingsDialog(HINSTANCE instance, HWND owner, DLGPROC procedure, LPARAM param) {
  const MessageFilterHook helpFilter(HelpMessageFilter);
  return DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_SETTINGS), owner, procedure, param);
}

void InitSettingsDialog(SettingsDialogState& state, HWND dialog, DLGPROC procedure, LPARAM param) {
  if (state.built) return;
  InitDialogControls();
  SetDialogIcons(state, dialog);
  PostMessageA(dialog, WM_PAGEINIT, 0, 0);
  state.built = true;
  state.dialog = dialog;
  SetPropA(dialog, EncodedText(StateProperty()).Text(), &state);
  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE));
  state.pages.Init(instance, dialog, GetDlgItem(dialog, IDC_TABS), procedure, param);
  EnableThemeTexture(GetDlgItem(dialog, IDC_TABS));
}

// The effect's page is already there: the effect added it first.
void AddDialogPages(SettingsDialogState& state) {
  for (const SettingsPage* page : kDialogPages) {
    if (const HWND window = state.pages.AddPage(EncodedText(page->title()).Text(), page->templateId)) {
      AttachPageTooltips(window, page->tooltips);
    }
  }
}

bool ShowLoadedOptions(PageContext& context, HWND dialog) {
  if (RunUpdateNotice(context, dialog)) return true;
  SetCaption(dialog);
  ShowVersionLabel(context, dialog);
  for (const SettingsPage* page : kDialogPages) {
    if (const HWND window = context.dialog.pages.PageByTitle(EncodedText(page->title()).Text())) {
      page->fill(context, window);
    }
  }
  return false;
}

void ObserveDialogMessage(SettingsDialogState& state, HWND window, UINT message, LPARAM lParam) {
  RelayHelp(state, window, message, lParam);
  if (message != WM_NOTIFY) return;
  const auto* notice = reinterpret_cast<const NMHDR*>(lParam);
  if (notice != nullptr && notice->code == static_cast<UINT>(TCN_SELCHANGE) && notice->hwndFrom == state.pages.Tabs()) {
    state.pages.SelectPage(static_cast<int>(SendMessageA(state.pages.Tabs(), TCM_GETCURSEL, 0, 0)));
  }
}

// The help mode's cursor stays.
void ResetDialogCursor() {
  const HCURSOR current = GetCursor();
  if (current != LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)) &&  // IDC_ARROW
      current != LoadCursorA(nullptr, MAKEINTRESOURCEA(32651))) {  // IDC_HELP
    SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));
  }
}

void OnDialogCommand(PageContext& context, HWND window, WPARAM wParam) {
  const int control = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (control == IDOK || control == IDCANCEL) {
    EndDialog(context.dialog.dialog, control == IDOK ? kResultOk : kResultCancel);
    return;
  }
  for (const SettingsPage* page : kDialogPages) {
    if (page->command(context, window, control, code)) return;
  }
}

void OnDialogDestroy(SettingsDialogState& state, HWND window) {
  if (window == state.dialog) RemovePropA(window, EncodedText(StateProperty()).Text());
}
