#include "config/PageSet.h"

#include <commctrl.h>

#include "config/DialogUtility.h"

namespace {

// Where a page lies in the dialog's client area: at the top of the tab
// control's display area (about 30 pixels down at 96 dots per inch, following
// the dialog's scaling at any other), centred across it, so that a page
// narrower than the widest one does not leave all the room on one side.
POINT PagePosition(HWND dialog, HWND tabs, HWND page) {
  RECT area{};
  GetWindowRect(tabs, &area);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&area), 2);
  SendMessageA(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
  RECT own{};
  GetWindowRect(page, &own);
  const LONG room = (area.right - area.left) - (own.right - own.left);
  return {area.left + (room > 0 ? room / 2 : 0), area.top};
}

}  // namespace

void PageSet::Init(HINSTANCE instance, HWND dialog, HWND tabs, DLGPROC procedure, LPARAM param) {
  instance_ = instance;
  parent_ = dialog;
  tabs_ = tabs;
  procedure_ = procedure;
  param_ = param;
}

HWND PageSet::AddPage(const char* title, int templateId) {
  if (count_ >= kMaxPages || title == nullptr) return nullptr;
  const HWND page = CreateDialogParamA(instance_, MAKEINTRESOURCEA(templateId), parent_, procedure_, param_);
  if (page == nullptr) return nullptr;

  TCITEMA tab{};
  tab.mask = TCIF_TEXT;
  std::string text(title);
  if (text.size() > kMaxTitleLength) text.resize(kMaxTitleLength);
  tab.pszText = text.data();
  SendMessageA(tabs_, TCM_INSERTITEMA, static_cast<WPARAM>(count_), reinterpret_cast<LPARAM>(&tab));
  // Placed once the tab exists, so that the display area leaves the tab row free.
  const POINT at = PagePosition(parent_, tabs_, page);
  SetWindowPos(page, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  titles_[static_cast<std::size_t>(count_)] = text;
  pages_[static_cast<std::size_t>(count_)] = page;
  ++count_;
  EnableThemeTexture(page);
  return page;
}

bool PageSet::SelectPage(int index) {
  SendMessageA(tabs_, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
  if (const HWND shown = PageAt(current_)) ShowWindow(shown, SW_HIDE);
  current_ = index;
  if (const HWND page = PageAt(current_)) ShowWindow(page, SW_SHOW);
  return true;
}

int PageSet::FindTitle(const char* title) const {
  if (title == nullptr) return -1;
  for (int i = 0; i < count_; ++i) {
    if (titles_[static_cast<std::size_t>(i)] == title) return i;
  }
  return -1;
}

HWND PageSet::PageByTitle(const char* title) const { return PageAt(FindTitle(title)); }

int PageSet::PageIndexByTitle(const char* title) const {
  const int index = FindTitle(title);
  return index < 0 ? 0 : index;
}
