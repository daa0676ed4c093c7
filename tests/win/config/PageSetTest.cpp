// The Settings dialog's page container on a window of its own, with the
// program's own page template: its limits (32 pages, titles cut at 255
// characters), the look-ups by title, and which page shows.

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

#include "config/DialogIds.h"
#include "config/DialogUtility.h"
#include "config/PageSet.h"

namespace {

INT_PTR CALLBACK IgnoreMessages(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// Whether the window itself is shown; its hidden parent keeps it off screen.
bool Shown(HWND window) { return (GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) != 0; }

class PageSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitDialogControls();
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    dialog_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 600, 400, nullptr, nullptr, instance, nullptr);
    ASSERT_NE(dialog_, nullptr);
    tabs_ = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE, 0, 0, 600, 400, dialog_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_TABS)), instance, nullptr);
    ASSERT_NE(tabs_, nullptr);
    pages_.Init(instance, dialog_, tabs_, IgnoreMessages, 0);
  }
  void TearDown() override {
    if (dialog_ != nullptr) DestroyWindow(dialog_);
  }

  HWND Add(const std::string& title) { return pages_.AddPage(title.c_str(), IDD_GENERAL_PAGE); }

  std::string TabText(int index) const {
    char text[512] = {};
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(tabs_, TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    return text;
  }

  HWND dialog_ = nullptr;
  HWND tabs_ = nullptr;
  PageSet pages_;
};

TEST_F(PageSetTest, HoldsThirtyTwoPagesAndRefusesMore) {
  for (int i = 0; i < PageSet::kMaxPages; ++i) ASSERT_NE(Add("page " + std::to_string(i)), nullptr) << i;
  EXPECT_EQ(Add("one more"), nullptr);
  EXPECT_EQ(pages_.Count(), PageSet::kMaxPages);
  EXPECT_EQ(SendMessageA(tabs_, TCM_GETITEMCOUNT, 0, 0), PageSet::kMaxPages);
  EXPECT_EQ(pages_.PageByTitle("one more"), nullptr);
  EXPECT_EQ(TabText(31), "page 31");
}

TEST_F(PageSetTest, TitlesAreCutAt255CharactersAndComparedExactly) {
  const std::string kept(PageSet::kMaxTitleLength, 'x');
  const HWND page = Add(kept + "yyy");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(TabText(0), kept);
  EXPECT_EQ(pages_.PageByTitle(kept.c_str()), page);
  EXPECT_EQ(pages_.PageByTitle((kept + "yyy").c_str()), nullptr);
  EXPECT_EQ(pages_.PageByTitle(kept.substr(1).c_str()), nullptr);
}

// Pages start hidden and nothing is current; a selection shows its page
// alone. A title that names no page counts as index 0.
TEST_F(PageSetTest, SelectingAPageShowsItAlone) {
  const HWND first = Add("First");
  const HWND second = Add("Second");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(Shown(first));
  EXPECT_FALSE(Shown(second));
  EXPECT_EQ(pages_.CurrentPage(), nullptr);
  EXPECT_FALSE(pages_.IsCurrentPage("First"));
  EXPECT_EQ(pages_.PageIndexByTitle("Second"), 1);
  EXPECT_EQ(pages_.PageIndexByTitle("Third"), 0);

  EXPECT_TRUE(pages_.SelectPage(1));
  EXPECT_FALSE(Shown(first));
  EXPECT_TRUE(Shown(second));
  EXPECT_EQ(SendMessageA(tabs_, TCM_GETCURSEL, 0, 0), 1);
  EXPECT_TRUE(pages_.IsCurrentPage("Second"));
  EXPECT_FALSE(pages_.IsCurrentPage("First"));

  EXPECT_TRUE(pages_.SelectPage(0));
  EXPECT_TRUE(Shown(first));
  EXPECT_FALSE(Shown(second));
  EXPECT_TRUE(pages_.IsCurrentPage("Third"));
}

}  // namespace
