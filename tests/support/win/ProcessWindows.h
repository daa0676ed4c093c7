#pragma once
// The windows another process shows, as the tests of whole programs look for
// them: any visible top-level window, and the text of a message box.

#include <windows.h>

#include <string>

namespace process_windows_detail {

struct Search {
  DWORD processId;
  HWND found;
};

inline BOOL CALLBACK FindVisible(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search->processId && IsWindowVisible(window)) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace process_windows_detail

// A visible top-level window of the process, or null.
inline HWND FindVisibleWindowOf(DWORD processId) {
  process_windows_detail::Search search{processId, nullptr};
  EnumWindows(process_windows_detail::FindVisible, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// A message box's caption and text (its text control has the id 0xFFFF).
struct MessageBoxContent {
  std::wstring caption;
  std::wstring text;
};

inline MessageBoxContent ReadMessageBox(HWND box) {
  wchar_t buffer[4096] = {};
  MessageBoxContent content;
  GetWindowTextW(box, buffer, 4096);
  content.caption = buffer;
  buffer[0] = 0;
  GetDlgItemTextW(box, 0xFFFF, buffer, 4096);
  content.text = buffer;
  return content;
}
