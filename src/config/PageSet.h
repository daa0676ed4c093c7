#pragma once
// The pages of the Settings dialog: modeless child dialogs laid over the body
// of its tab control, one tab each, in the order they were added. Pages are
// found by their titles. Every page gets the dialog's own procedure, so one
// method sees the messages of the dialog and of all its pages.

#include <windows.h>

#include <array>
#include <cstdint>
#include <string>

class PageSet {
 public:
  static constexpr int kMaxPages = 32;
  static constexpr std::size_t kMaxTitleLength = 255;

  // Ties the set to the dialog and its tab control; pages are created from
  // the instance's templates with the procedure, which receives param in its
  // WM_INITDIALOG.
  void Init(HINSTANCE instance, HWND dialog, HWND tabs, DLGPROC procedure, LPARAM param);

  // Creates the page from the template as a hidden child of the dialog, at
  // the tab control's display area, and gives it a tab with the title at the
  // end. Null with 32 pages already or when the page cannot be created.
  HWND AddPage(const char* title, int templateId);
  // Selects the tab and shows its page instead of the current one.
  bool SelectPage(int index);

  HWND PageByTitle(const char* title) const;
  // The page's index, or 0 when no page has that title.
  int PageIndexByTitle(const char* title) const;
  bool IsCurrentPage(const char* title) const { return current_ == PageIndexByTitle(title); }

  // The shown page, or null before the first selection.
  HWND CurrentPage() const { return PageAt(current_); }
  HWND PageAt(int index) const {
    return index >= 0 && index < count_ ? pages_[static_cast<std::size_t>(index)] : nullptr;
  }
  int Count() const { return count_; }
  int Current() const { return current_; }
  HWND Tabs() const { return tabs_; }

 private:
  int FindTitle(const char* title) const;  // -1 when none matches

  HINSTANCE instance_ = nullptr;
  HWND tabs_ = nullptr;
  HWND parent_ = nullptr;
  DLGPROC procedure_ = nullptr;
  LPARAM param_ = 0;
  std::array<HWND, kMaxPages> pages_{};
  std::array<std::string, kMaxPages> titles_{};
  int count_ = 0;
  int current_ = -1;
};
