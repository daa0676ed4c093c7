#pragma once
// The windows another process shows, as the tests of whole programs look for
// them: its visible windows, and the text of a message box.

#include <windows.h>

#include <string>
#include <vector>

namespace process_windows_detail {

struct Search {
  DWORD processId;
  const std::string& className;  // empty: any class
  std::vector<HWND> found;
};

inline BOOL CALLBACK CollectVisible(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->processId || !IsWindowVisible(window)) return TRUE;
  char className[256] = {};
  GetClassNameA(window, className, sizeof className);
  if (search->className.empty() || search->className == className) search->found.push_back(window);
  return TRUE;
}

}  // namespace process_windows_detail

// The visible windows of the process in the system's order: its top-level
// windows, or the children of parent; only those of the class when one is named.
inline std::vector<HWND> VisibleWindowsOf(DWORD processId, const std::string& className = {}, HWND parent = nullptr) {
  process_windows_detail::Search search{processId, className, {}};
  const auto param = reinterpret_cast<LPARAM>(&search);
  if (parent) {
    EnumChildWindows(parent, process_windows_detail::CollectVisible, param);
  } else {
    EnumWindows(process_windows_detail::CollectVisible, param);
  }
  return search.found;
}

// A visible top-level window of the process, or null.
inline HWND FindVisibleWindowOf(DWORD processId) {
  const std::vector<HWND> windows = VisibleWindowsOf(processId);
  return windows.empty() ? nullptr : windows.front();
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
