// The display-mode lists of the general page, built from the program's own
// page template with a mode list given by the test: which modes are offered,
// what is selected, and what the options become as the user picks entries.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/DialogIds.h"
#include "config/SettingsPage.h"

namespace {

// The page's own procedure in the dialog passes its commands to the page's
// handler; this one does the same for a page standing alone.
INT_PTR CALLBACK PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // CreateDialogParamA hands its last argument over in lParam with WM_INITDIALOG, and it is kept
  // in the dialog's user slot. Messages that arrive earlier find null there, which is why the
  // command branch checks the pointer.
  if (message == WM_INITDIALOG) SetWindowLongPtrA(window, DWLP_USER, lParam);
  auto* context = reinterpret_cast<PageContext*>(GetWindowLongPtrA(window, DWLP_USER));
  if (message == WM_COMMAND && context != nullptr) {
    // For WM_COMMAND the low word of wParam is the control's identifier and the high word its
    // notification code, such as CBN_SELCHANGE.
    GeneralPage().command(*context, window, LOWORD(wParam), HIWORD(wParam));
  }
  // FALSE leaves the message to the dialog manager's own handling, also after a command has been
  // passed on.
  return FALSE;
}

// Eight of the thirteen records are usable, and they boil down to three sizes. The order matters
// to the tests: 800 x 600 meets 16 bits first, 1024 x 768 meets 32 bits first, and the depth lists
// are expected in that order of first appearance.
DisplayModeList FakeDisplay() {
  DisplayModeList display;
  display.modes = {
      {640, 480, 8, 60},                                             // 8 bits: never offered
      {600, 400, 32, 60},                                            // smaller than 640 x 480: never offered
      {640, 480, 16, 60},                                            // the smallest usable mode
      {640, 479, 32, 60},  {639, 768, 32, 60},  {800, 600, 15, 60},  // one pixel or one bit short
      {800, 600, 16, 60},  {800, 600, 32, 60},  {800, 600, 32, 75},  {800, 600, 32, 60},  // listed twice
      {1024, 768, 32, 60}, {1024, 768, 16, 75}, {1024, 768, 32, 85},
  };
  // The current mode is one of the usable records above, so the lists can select it.
  display.current = DisplayModeRecord{1024, 768, 32, 60};
  return display;
}

class GeneralPageModes : public ::testing::Test {
 protected:
  // This has to be in place before Open, which fills the lists. A test that needs other modes
  // replaces the function before it calls Open.
  void SetUp() override { dialog_.readDisplayModes = FakeDisplay; }
  void TearDown() override {
    // Destroying the parent destroys the child page with it, so page_ needs no call of its own.
    // parent_ is null when the test did not get as far as creating it.
    if (parent_) DestroyWindow(parent_);
  }

  // The page is a child template: it needs a parent, a hidden popup here.
  void Open() {
    parent_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 600, 400, nullptr, nullptr, GetModuleHandleA(nullptr),
                              nullptr);
    ASSERT_NE(parent_, nullptr);
    // The address of context_ travels through lParam to PageProc, so the fixture member must
    // outlive the page; TearDown destroys the windows before the members go.
    page_ = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_GENERAL_PAGE), parent_, PageProc,
                               reinterpret_cast<LPARAM>(&context_));
    ASSERT_NE(page_, nullptr);
    // The page takes its first state from the options here, so a test that wants a stored mode
    // sets Options() before Open.
    GeneralPage().fill(context_, page_);
  }

  // Reads a combo box's texts in list order. CB_GETLBTEXT takes no buffer size, so entries must
  // fit 64 characters with their terminator. If the count fails, CB_ERR is -1 and the result is
  // empty.
  std::vector<std::string> Entries(int list) const {
    std::vector<std::string> texts;
    const auto count = SendDlgItemMessageA(page_, list, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      char text[64] = {};
      SendDlgItemMessageA(page_, list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
      texts.emplace_back(text);
    }
    return texts;
  }
  // With no selection CB_GETCURSEL gives CB_ERR, which is -1, and the answer is "(none)" instead
  // of an index out of range.
  std::string Selected(int list) const {
    const auto index = SendDlgItemMessageA(page_, list, CB_GETCURSEL, 0, 0);
    const std::vector<std::string> texts = Entries(list);
    return index < 0 || static_cast<std::size_t>(index) >= texts.size() ? std::string("(none)")
                                                                        : texts[static_cast<std::size_t>(index)];
  }
  // IsWindowEnabled looks at the control's own state, so the hidden parent does not affect the
  // answer.
  bool Enabled(int list) const { return IsWindowEnabled(GetDlgItem(page_, list)) != FALSE; }

  // As the user does it: the list's selection changes, then the page hears of it.
  void Pick(int list, const char* text) {
    // Starting at -1 searches the whole list from its first entry. The match is on the full text,
    // not on a prefix.
    const auto index =
        SendDlgItemMessageA(page_, list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
    ASSERT_NE(index, CB_ERR) << text;
    // CB_SETCURSEL sends no notification to the parent, so the CBN_SELCHANGE that a user's choice
    // would cause is sent by hand afterwards.
    SendDlgItemMessageA(page_, list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(page_, WM_COMMAND, MAKEWPARAM(list, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(page_, list)));
  }
  // Unlike CB_SETCURSEL, BM_CLICK makes the button notify its parent itself with BN_CLICKED, so
  // the page's handler runs without a second message.
  void Toggle(int box) { SendDlgItemMessageA(page_, box, BM_CLICK, 0, 0); }

  GeneralOptions& Options() { return options_; }

  GeneralOptions options_;
  SettingsDialogState dialog_;
  // Members are initialised in the order of their declaration, so options_ and dialog_ must stay
  // above the context built from them.
  PageContext context_{options_, dialog_, {}};
  HWND parent_ = nullptr;
  HWND page_ = nullptr;
};

using Texts = std::vector<std::string>;

TEST_F(GeneralPageModes, FirstOpeningShowsTheCurrentModeInDisabledListsOfUsableModesOnly) {
  Open();
  EXPECT_EQ(Entries(IDC_RESOLUTION), (Texts{"640 x 480", "800 x 600", "1024 x 768"}));
  EXPECT_EQ(Entries(IDC_COLOR_DEPTH), (Texts{"32 bits", "16 bits"}));
  // Refresh rates are gathered for the resolution alone: 75 Hz is listed although the fake display
  // has it at 1024 x 768 with 16 bits and the selected depth is 32.
  EXPECT_EQ(Entries(IDC_REFRESH_RATE), (Texts{"60 Hz", "75 Hz", "85 Hz"}));
  EXPECT_EQ(Selected(IDC_RESOLUTION), "1024 x 768");
  EXPECT_EQ(Selected(IDC_COLOR_DEPTH), "32 bits");
  EXPECT_EQ(Selected(IDC_REFRESH_RATE), "60 Hz");
  for (const int list : {IDC_RESOLUTION, IDC_COLOR_DEPTH, IDC_REFRESH_RATE}) EXPECT_FALSE(Enabled(list)) << list;
  // Filling the page writes the current mode into the options even while the display mode is
  // switched off.
  EXPECT_EQ(Options().modeWidth, 1024);
  EXPECT_EQ(Options().modeHeight, 768);
  EXPECT_EQ(Options().modeBitsPerPixel, 32);
  EXPECT_EQ(Options().modeRefreshRate, 60);
}

TEST_F(GeneralPageModes, TurningTheModeOnEnablesTheListsAndKeepsTheirSelection) {
  Open();
  Toggle(IDC_USE_DISPLAY_MODE);
  EXPECT_EQ(Options().useDisplayMode, 1);
  for (const int list : {IDC_RESOLUTION, IDC_COLOR_DEPTH, IDC_REFRESH_RATE}) EXPECT_TRUE(Enabled(list)) << list;
  EXPECT_EQ(Selected(IDC_RESOLUTION), "1024 x 768");
  EXPECT_EQ(Selected(IDC_REFRESH_RATE), "60 Hz");
}

TEST_F(GeneralPageModes, AnotherResolutionRefillsDepthAndRefreshKeepingWhatItOffers) {
  // With the mode switched on, the stored 85 Hz is selected on opening, not the display's current
  // 60 Hz.
  Options().useDisplayMode = 1;
  Options().modeWidth = 1024;
  Options().modeHeight = 768;
  Options().modeBitsPerPixel = 32;
  Options().modeRefreshRate = 85;
  Open();
  EXPECT_EQ(Selected(IDC_REFRESH_RATE), "85 Hz");

  Pick(IDC_RESOLUTION, "800 x 600");
  EXPECT_EQ(Options().modeWidth, 800);
  EXPECT_EQ(Options().modeHeight, 600);
  EXPECT_EQ(Entries(IDC_COLOR_DEPTH), (Texts{"16 bits", "32 bits"}));
  // 800 x 600 with 32 bits at 60 Hz occurs twice in the fake display and 16 bits has 60 Hz as
  // well, yet the rate is listed once.
  EXPECT_EQ(Entries(IDC_REFRESH_RATE), (Texts{"60 Hz", "75 Hz"}));
  EXPECT_EQ(Selected(IDC_COLOR_DEPTH), "32 bits");  // offered at this size too: stays
  EXPECT_EQ(Selected(IDC_REFRESH_RATE), "75 Hz");   // 85 Hz is not: the last listed rate
  EXPECT_EQ(Options().modeBitsPerPixel, 32);
  EXPECT_EQ(Options().modeRefreshRate, 75);

  Pick(IDC_COLOR_DEPTH, "16 bits");
  Pick(IDC_REFRESH_RATE, "60 Hz");
  EXPECT_EQ(Options().modeBitsPerPixel, 16);
  EXPECT_EQ(Options().modeRefreshRate, 60);
}

TEST_F(GeneralPageModes, AStoredModeNoLongerOfferedKeepsItsSizeUntilTheUserPicks) {
  Options().useDisplayMode = 1;
  Options().modeWidth = 1280;
  Options().modeHeight = 1024;
  Options().modeBitsPerPixel = 32;
  Options().modeRefreshRate = 60;
  Open();
  // The fake display has no 1280 x 1024, so the list shows its first entry. The options keep the
  // stored size, and the other two lists are filled for that size, which has no modes, and not for
  // the 640 x 480 on show.
  EXPECT_EQ(Selected(IDC_RESOLUTION), "640 x 480");
  EXPECT_EQ(Options().modeWidth, 1280);
  EXPECT_EQ(Options().modeHeight, 1024);
  EXPECT_TRUE(Entries(IDC_COLOR_DEPTH).empty());
  EXPECT_TRUE(Entries(IDC_REFRESH_RATE).empty());
  EXPECT_EQ(Options().modeBitsPerPixel, 32);  // nothing to read back
}

TEST_F(GeneralPageModes, TurningTheModeOffPutsTheCurrentModeBack) {
  Options().useDisplayMode = 1;
  Options().modeWidth = 800;
  Options().modeHeight = 600;
  Options().modeBitsPerPixel = 16;
  Options().modeRefreshRate = 60;
  Open();
  EXPECT_EQ(Selected(IDC_RESOLUTION), "800 x 600");
  // The click takes the option from 1 to 0. The stored 800 x 600 with 16 bits then gives way to
  // the display's current 1024 x 768 with 32 bits.
  Toggle(IDC_USE_DISPLAY_MODE);
  EXPECT_EQ(Options().useDisplayMode, 0);
  EXPECT_EQ(Selected(IDC_RESOLUTION), "1024 x 768");
  EXPECT_EQ(Options().modeWidth, 1024);
  EXPECT_EQ(Options().modeBitsPerPixel, 32);
  EXPECT_FALSE(Enabled(IDC_RESOLUTION));
}

TEST_F(GeneralPageModes, NoUsableModeLeavesTheListsEmptyAndTheOptionsAlone) {
  dialog_.readDisplayModes = [] {
    DisplayModeList display;
    display.modes = {{640, 480, 8, 60}};
    return display;  // and no current mode
  };
  // These values must survive although the mode is off, since there is no current mode to replace
  // them. 72 Hz is a rate the fake display does not have either.
  Options().modeWidth = 800;
  Options().modeHeight = 600;
  Options().modeBitsPerPixel = 16;
  Options().modeRefreshRate = 72;
  Open();
  EXPECT_TRUE(Entries(IDC_RESOLUTION).empty());
  EXPECT_TRUE(Entries(IDC_COLOR_DEPTH).empty());
  EXPECT_EQ(Options().modeBitsPerPixel, 16);
  EXPECT_EQ(Options().modeRefreshRate, 72);
}

TEST_F(GeneralPageModes, TheDisplaysOwnModesListItsCurrentMode) {
  dialog_.readDisplayModes = SystemDisplayModes;
  // The page reads the display again on its own, so the comparison relies on the mode staying the
  // same during the test. It also needs a current mode of at least 640 x 480 with 16 bits, or the
  // lists would leave it out.
  const DisplayModeList display = SystemDisplayModes();
  ASSERT_FALSE(display.modes.empty());
  ASSERT_TRUE(display.current.has_value());
  Open();
  const std::string current = std::to_string(display.current->width) + " x " + std::to_string(display.current->height);
  EXPECT_EQ(Selected(IDC_RESOLUTION), current);
  EXPECT_EQ(Selected(IDC_COLOR_DEPTH), std::to_string(display.current->bitsPerPixel) + " bits");
}

TEST_F(GeneralPageModes, CheckBoxesFollowTheOptionsAndTheHiddenOneKeepsItsValue) {
  Options().showFrameRate = 1;
  Options().supportPowerDown = 0;
  Options().fadeOnClose = 1;
  Open();
  EXPECT_EQ(IsDlgButtonChecked(page_, IDC_SHOW_FRAME_RATE), BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(page_, IDC_SUPPORT_POWER_DOWN), BST_UNCHECKED);
  // The style bit is read because IsWindowVisible would also take the hidden parent into account
  // and report each control as invisible.
  EXPECT_EQ(GetWindowLongA(GetDlgItem(page_, IDC_FADE_ON_CLOSE), GWL_STYLE) & WS_VISIBLE, 0);
  EXPECT_EQ(Options().fadeOnClose, 1);
  // Pairs each visible check box with its option through a pointer to member, so one loop can
  // click them all and look at the matching field.
  const struct {
    int box;
    std::int32_t GeneralOptions::*option;
  } boxes[] = {{IDC_SHOW_DATE_TIME, &GeneralOptions::showDateTime},
               {IDC_SHOW_FRAME_RATE, &GeneralOptions::showFrameRate},
               {IDC_FADE_ON_OPEN, &GeneralOptions::fadeOnOpen},
               {IDC_ESCAPE_ONLY, &GeneralOptions::escapeOnly},
               {IDC_SUPPORT_POWER_DOWN, &GeneralOptions::supportPowerDown}};
  for (const auto& b : boxes) {
    // The expected value is the opposite of what was there: showFrameRate goes from 1 to 0,
    // supportPowerDown from 0 to 1.
    const std::int32_t before = Options().*b.option;
    Toggle(b.box);
    EXPECT_EQ(Options().*b.option, before == 0 ? 1 : 0) << b.box;
  }
  // The option stores the index in the list, not a rate, so the page's template or fill must
  // supply at least six entries for index 5 to be selectable.
  SendDlgItemMessageA(page_, IDC_FRAME_RATE, CB_SETCURSEL, 5, 0);
  SendMessageA(page_, WM_COMMAND, MAKEWPARAM(IDC_FRAME_RATE, CBN_SELCHANGE), 0);
  EXPECT_EQ(Options().frameRateIndex, 5);
}

}  // namespace
