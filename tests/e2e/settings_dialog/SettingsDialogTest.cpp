// The real drizsave.scr /c under Wine: the Settings dialog driven from
// outside with real X input (xdotool) and with window messages, checked
// through its windows and the settings key of the Wine registry.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "COMMON/Utf16Text.h"
#include "config/DialogIds.h"
#include "config/GeneralOptionTable.h"
#include "config/ValueName.h"
#include "effect/EffectOptionTable.h"
#include "support/CaseName.h"
#include "support/OptionRowNamed.h"
#include "support/PictureWriters.h"
#include "support/win/DriverInput.h"
#include "support/win/ProcessWindows.h"
#include "support/win/ProgramProcess.h"
#include "support/win/Recordings.h"
#include "support/win/SettingsKeyValues.h"
#include "support/win/TempPath.h"

namespace {

// Drives the settings dialog from a second process: a test seeds the settings key if it needs to,
// starts the program, polls for its windows, changes controls, leaves the dialog and compares the
// registry with what it expects. SettingsRun finds the process's top-level dialogs, and OpenDialog
// turns a control id into the page and window holding it. Real mouse and keyboard input is used
// where focus and routing matter, window messages where a control is hidden or just the result
// counts. What OK stores is read after the process has exited. The tests share one registry key,
// one pointer and one keyboard, so they cannot run side by side.
std::string g_saver;  // Windows path of drizsave.scr
XInputRunner g_xinput;

constexpr DWORD kStartMs = 15000;  // a first Wine start on a loaded machine can be slow
// Shorter than the start limit, because the program is already running when a test waits for its
// end.
constexpr DWORD kExitMs = 8000;

bool XInput(const std::string& arguments) { return g_xinput.Run(arguments); }

// Sends WM_GETTEXT because GetWindowText does not fetch the text of a control that belongs to
// another process, while the system carries this message's buffer across. Text beyond 1023
// characters is cut. A null window leaves the zeroed buffer as it was, so the result is empty.
std::string Text(HWND window) {
  char text[1024] = {};
  SendMessageA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  return text;
}

// A null or dead window gives an empty name, so comparing the class also proves that the control
// exists.
std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

// The entry number the program stores an option under, from its option tables.
std::string EntryName(const char* field) {
  // The field must be in one of the two tables. The general one is asked first; an effect row
  // counts from kFirstEffectEntry, which lets both tables share one range of entry numbers.
  const OptionRow* general = OptionRowNamed(GeneralOptionTable(), field);
  const OptionRow* effect = OptionRowNamed(EffectOptionTable(), field);
  const int entry = general != nullptr ? general->entry : kFirstEffectEntry + effect->entry;
  return SettingsValueName(0, entry);
}

// Null means that the value is not there; the readers below turn that into a marker that stands
// out in a failed comparison.
const StoredValue* Stored(const std::vector<StoredValue>& values, const char* field) {
  return FindStoredValue(values, EntryName(field).c_str());
}
// Returns -12345 when the value is absent or not four bytes long, so the caller's comparison fails
// with a number that no test expects. The registry type is not looked at.
std::int32_t StoredInteger(const std::vector<StoredValue>& values, const char* field) {
  const StoredValue* value = Stored(values, field);
  std::int32_t number = -12345;
  if (value != nullptr && value->data.size() == 4) std::memcpy(&number, value->data.data(), 4);
  return number;
}
// A float option is held as its four raw bytes, so the bits are copied back unchanged and tests
// can compare with exact equality.
float StoredFloat(const std::vector<StoredValue>& values, const char* field) {
  const StoredValue* value = Stored(values, field);
  float number = -12345.0f;
  if (value != nullptr && value->data.size() == 4) std::memcpy(&number, value->data.data(), 4);
  return number;
}
// Reads up to the first zero byte, so the data must include its terminator, as StoreText writes
// it. An absent value gives "(missing)", which keeps it apart from a stored empty text.
std::string StoredText(const std::vector<StoredValue>& values, const char* field) {
  const StoredValue* value = Stored(values, field);
  return value != nullptr ? std::string(reinterpret_cast<const char*>(value->data.data())) : "(missing)";
}

// The length counts the terminating zero, as REG_SZ data should: "V3.1" is written as 5 bytes. A
// failed ASSERT here marks the test as failed but returns from this helper alone; the test itself
// goes on.
void StoreText(const char* field, const char* text) {
  ASSERT_TRUE(WriteRawSettingsValue(EntryName(field).c_str(), REG_SZ, text, static_cast<DWORD>(std::strlen(text) + 1)));
}
void StoreInteger(const char* field, std::int32_t number) {
  ASSERT_TRUE(WriteRawSettingsValue(EntryName(field).c_str(), REG_DWORD, &number, sizeof number));
}

// EnumChildWindows visits descendants at every depth, so the class picks out the pages, which are
// dialogs themselves, from the controls. Returning TRUE keeps the enumeration going to the end.
BOOL CALLBACK CollectPage(HWND window, LPARAM param) {
  if (ClassOf(window) == "#32770") reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
  return TRUE;
}

// One configuration run of the program.
class SettingsRun : public ProgramProcess {
 public:
  // The argument /c asks a screen saver for its settings dialog; a test that names an owner window
  // passes /c: and the number instead.
  explicit SettingsRun(const std::string& arguments = "/c") : ProgramProcess(g_saver, arguments) {}
  // Hides the base method to give the limit a default.
  bool WaitForExit(DWORD milliseconds = kExitMs) const { return ProgramProcess::WaitForExit(milliseconds); }

  // The process's visible top-level dialog whose caption starts with the text.
  HWND WaitForDialog(const std::string& captionStart, DWORD milliseconds = kStartMs) const {
    // The loop looks once before it checks the time, so a limit of 0 means a single look;
    // OtherDialog depends on that. The unsigned difference of tick counts stays right when the
    // counter wraps.
    const DWORD start = GetTickCount();
    do {
      for (const HWND window : VisibleWindowsOf(ProcessId(), "#32770")) {
        // A search that may start no later than position 0 is a test for a prefix. An empty
        // captionStart therefore matches any caption.
        if (Text(window).rfind(captionStart, 0) == 0) return window;
      }
      PumpFor(50);
    } while (GetTickCount() - start < milliseconds);
    return nullptr;
  }
};

// The Settings dialog of a run once its pages are built and filled.
struct OpenDialog {
  // Stays null when the dialog did not appear in time; tests assert on it before they use the
  // pages.
  HWND dialog = nullptr;
  std::vector<HWND> pages;  // in creation order

  // Waits in three steps: for the dialog itself, then up to 100 rounds for at least two pages,
  // then a fixed pause for their contents. The pages come from the last enumeration made.
  static OpenDialog Wait(const SettingsRun& run) {
    OpenDialog open;
    open.dialog = run.WaitForDialog("Drizzlet");
    if (open.dialog == nullptr) return open;
    // The pages are built by a message the dialog posts itself: wait for them.
    for (int i = 0; i < 100 && open.pages.size() < 2; ++i) {
      // Each round starts from an empty list; otherwise a single page seen twice would count as
      // two and end the wait early.
      open.pages.clear();
      EnumChildWindows(open.dialog, CollectPage, reinterpret_cast<LPARAM>(&open.pages));
      PumpFor(50);
    }
    // The loop ends as soon as the pages exist, which says nothing about their controls being
    // filled yet.
    PumpFor(300);
    return open;
  }

  // The page holding the control, or null.
  HWND PageWith(int control) const {
    for (const HWND page : pages) {
      if (GetDlgItem(page, control) != nullptr) return page;
    }
    return nullptr;
  }
  // Ids are not unique across pages: the first page in creation order that has the id wins. For an
  // id that two pages share, such as IDC_MUSIC_CLEAR, take the page by another control and call
  // GetDlgItem on it. An id found on no page gives null.
  HWND Item(int control) const { return GetDlgItem(PageWith(control), control); }
  // IsWindowVisible also looks at the parents, and the pages take turns being visible, so the
  // first visible one is the current tab's page.
  HWND ShownPage() const {
    for (const HWND page : pages) {
      if (IsWindowVisible(page)) return page;
    }
    return nullptr;
  }
};

// A click in the middle of a window, with real input.
bool ClickOn(HWND window, int dx = 0, int dy = 0) {
  RECT r{};
  // A null or vanished window ends here with false, so asserting on the click also catches a
  // control that was not found.
  if (!GetWindowRect(window, &r)) return false;
  // A window from 100 to 180 across and 40 to 60 down is clicked at 140, 50. The click goes to
  // whatever lies at that point of the screen, so the window must be visible and uncovered to
  // receive it.
  return XInput("mousemove " + std::to_string((r.left + r.right) / 2 + dx) + " " +
                std::to_string((r.top + r.bottom) / 2 + dy) + " click 1");
}

// The first tab's header, just inside the tab control's top left corner.
bool ClickFirstTab(HWND tabs) {
  RECT r{};
  GetWindowRect(tabs, &r);
  // A tab header has no window of its own to aim at, so the point is measured from the control's
  // corner: left 200 and top 100 give 215, 110. Tests then walk on from this tab with the Right
  // key.
  return XInput("mousemove " + std::to_string(r.left + 15) + " " + std::to_string(r.top + 10) + " click 1");
}

// Moves a slider as a drag would end: the position, then the page's scroll message.
void MoveSlider(const OpenDialog& open, int slider, int position) {
  const HWND item = open.Item(slider);
  // A trackbar does not tell its parent about a position set by message, so without the scroll
  // message below the page would not learn of the move.
  SendMessageA(item, TBM_SETPOS, TRUE, position);
  // The position travels in the high 16 bits, beside the scroll code in the low ones, so it has to
  // stay within 65535; the largest used here is 12345.
  SendMessageA(open.PageWith(slider), WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position),
               reinterpret_cast<LPARAM>(item));
}

// The colour on the screen in the middle of a window.
COLORREF ScreenColorAt(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  // Reading the screen rather than asking the control proves what was really painted. A window on
  // top of this one would supply the colour instead. The result is a COLORREF, 0x00BBGGRR, with
  // red in the lowest byte.
  const HDC screen = GetDC(nullptr);
  const COLORREF color = GetPixel(screen, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  ReleaseDC(nullptr, screen);
  return color;
}

// Deleting the key beforehand makes the program start from its defaults, even after an earlier run
// that broke off; deleting it afterwards leaves no values behind. Tests that expect an empty key
// after Cancel rest on this.
class SettingsDialog : public ::testing::Test {
 protected:
  void SetUp() override { DeleteSettingsKey(); }
  void TearDown() override { DeleteSettingsKey(); }
};

// The page is looked up by its first control, so that entry must have an id which no earlier page
// uses.
struct PageControls {
  const char* name;
  std::vector<std::pair<int, const char*>> controls;  // id and window class
};

// Window classes are coarse: check boxes and push buttons are both "Button", and the colour
// swatches and their labels are both "Static".
const PageControls kEffectPage = {"effect",
                                  {{IDC_CHARACTER_SET, "ComboBox"},
                                   {IDC_GLYPH_3D, "ComboBox"},
                                   {IDC_MESSAGE_LINE1, "Edit"},
                                   {IDC_MESSAGE_LINE2, "Edit"},
                                   {IDC_SPARKS, "Button"},
                                   {IDC_BACKGROUND_NOISE, "Button"},
                                   {IDC_BACKGROUND_LINES, "Button"},
                                   {IDC_HALLUCINOGENIC, "Button"},
                                   {IDC_GLYPH_ROTATION, "Button"},
                                   {IDC_RESET_DEFAULTS, "Button"},
                                   {IDC_DENSITY_TEXT, "Static"},
                                   {IDC_DENSITY, "msctls_trackbar32"},
                                   {IDC_ZOOM_SPEED_TEXT, "Static"},
                                   {IDC_ZOOM_SPEED, "msctls_trackbar32"},
                                   {IDC_FALL_SPEED_TEXT, "Static"},
                                   {IDC_FALL_SPEED, "msctls_trackbar32"},
                                   {IDC_BASE_COLOR, "Static"},
                                   {IDC_HIGHLIGHT_COLOR, "Static"},
                                   {IDC_BACKGROUND_COLOR, "Static"},
                                   {IDC_NOISE_COLOR, "Static"},
                                   {IDC_BASE_COLOR_LABEL, "Static"},
                                   {IDC_HIGHLIGHT_COLOR_LABEL, "Static"},
                                   {IDC_BACKGROUND_COLOR_LABEL, "Static"},
                                   {IDC_NOISE_COLOR_LABEL, "Static"}}};
const PageControls kGeneralPage = {"general",
                                   {{IDC_SHOW_DATE_TIME, "Button"},
                                    {IDC_SHOW_FRAME_RATE, "Button"},
                                    {IDC_FADE_ON_OPEN, "Button"},
                                    {IDC_FADE_ON_CLOSE, "Button"},
                                    {IDC_FRAME_RATE, "ComboBox"},
                                    {IDC_USE_DISPLAY_MODE, "Button"},
                                    {IDC_RESOLUTION, "ComboBox"},
                                    {IDC_REFRESH_RATE, "ComboBox"},
                                    {IDC_COLOR_DEPTH, "ComboBox"},
                                    {IDC_OTHER_OPTIONS, "Button"},
                                    {IDC_ESCAPE_ONLY, "Button"},
                                    {IDC_SUPPORT_POWER_DOWN, "Button"}}};

// The path comes first because the Clear button's id also exists on the effect page and would find
// that page instead.
const PageControls kMusicPage = {"music",
                                 {{IDC_MUSIC_PATH, "Edit"}, {IDC_MUSIC_BROWSE, "Button"}, {IDC_MUSIC_CLEAR, "Button"}}};
const PageControls kAboutPage = {"About", {{IDC_ABOUT_TEXT, "Static"}, {IDC_ABOUT_LINK, "Button"}}};

// Starts with no stored settings. It first checks the controls by id, then walks the tabs by
// keyboard and compares the page windows seen with the pages found through one marker control
// each.
TEST_F(SettingsDialog, OpensOnTheEffectPageWithEveryControlAndTheTabsInOrder) {
  SettingsRun run;
  const OpenDialog open = OpenDialog::Wait(run);
  ASSERT_NE(open.dialog, nullptr);
  for (const auto& [id, className] : std::vector<std::pair<int, const char*>>{
           {IDC_TABS, "SysTabControl32"}, {IDC_VERSION_LABEL, "Static"}, {IDOK, "Button"}, {IDCANCEL, "Button"}}) {
    // These four are children of the dialog itself, not of a page, so they are asked for directly.
    EXPECT_EQ(ClassOf(GetDlgItem(open.dialog, id)), className) << id;
  }
  EXPECT_EQ(Text(GetDlgItem(open.dialog, IDC_VERSION_LABEL)), "Version 3.0");
  EXPECT_NE(Text(open.dialog).find("Settings"), std::string::npos);
  for (const PageControls* page : {&kEffectPage, &kMusicPage, &kGeneralPage, &kAboutPage}) {
    const HWND window = open.PageWith(page->controls.front().first);
    ASSERT_NE(window, nullptr) << page->name;
    for (const auto& [id, className] : page->controls) {
      EXPECT_EQ(ClassOf(GetDlgItem(window, id)), className) << page->name << " " << id;
    }
  }
  // The general page exists from the start but is hidden, and so are its controls.
  EXPECT_FALSE(IsWindowVisible(open.Item(IDC_FADE_ON_CLOSE)));

  // The effect's page shows first; the arrow keys walk the tabs in order.
  const HWND tabs = GetDlgItem(open.dialog, IDC_TABS);
  const auto count = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
  // There must be one tab for each page found.
  EXPECT_EQ(count, static_cast<int>(open.pages.size()));
  EXPECT_EQ(open.ShownPage(), open.PageWith(IDC_SPARKS));
  // The effect page is already showing, so this click changes no page; it puts the tab control in
  // a state to take the arrow keys.
  ASSERT_TRUE(ClickFirstTab(tabs));
  PumpFor(200);
  std::vector<HWND> shown = {open.ShownPage()};
  // The page after the click is already recorded, so four tabs need three key presses to give four
  // entries.
  for (int i = 1; i < count; ++i) {
    ASSERT_TRUE(XInput("key Right"));
    PumpFor(200);
    shown.push_back(open.ShownPage());
  }
  // Effect, music, general, About: the pages this build has, in this order.
  std::vector<HWND> expected;
  for (const int marker : {IDC_SPARKS, IDC_MUSIC_PATH, IDC_ESCAPE_ONLY, IDC_ABOUT_LINK}) {
    if (const HWND page = open.PageWith(marker)) expected.push_back(page);
  }
  EXPECT_EQ(shown, expected);
  ASSERT_TRUE(XInput("key Escape"));
  EXPECT_TRUE(run.WaitForExit());
}

// The number after /c: is read as an owner window. One that names no window must not stop the
// dialog: it opens without an owner.
TEST_F(SettingsDialog, AnOwnerThatIsNoWindowIsLeftOut) {
  constexpr UINT_PTR kNoWindow = 12345;
  // Should the number happen to be a live window, the test would prove nothing, so it stops here.
  ASSERT_FALSE(IsWindow(reinterpret_cast<HWND>(kNoWindow)));
  SettingsRun run("/c:" + std::to_string(kNoWindow));
  const OpenDialog open = OpenDialog::Wait(run);
  ASSERT_NE(open.dialog, nullptr);
  EXPECT_EQ(GetWindow(open.dialog, GW_OWNER), nullptr);
  // Posted rather than sent, so the test does not wait inside a window that is about to close.
  PostMessageA(open.dialog, WM_COMMAND, IDCANCEL, 0);
  EXPECT_TRUE(run.WaitForExit());
}

// The ways out that save nothing, each after a change on the page.
struct CancelCase {
  const char* name;
  // True means that the input was delivered, not that the dialog closed; the test checks that
  // through the process's exit.
  bool (*leave)(const OpenDialog& open);
};
DRZ_PRINT_CASE_BY_NAME(CancelCase)

bool ByCancelButton(const OpenDialog& open) { return ClickOn(GetDlgItem(open.dialog, IDCANCEL)); }
bool ByEscape(const OpenDialog&) { return XInput("key Escape"); }
// Return is among the ways that save nothing, so the dialog must not treat it as OK.
bool ByEnter(const OpenDialog&) { return XInput("key Return"); }
bool ByCloseButton(const OpenDialog& open) {
  RECT r{};
  GetWindowRect(open.dialog, &r);
  // The close button is part of the caption and has no window handle, so it is hit by its distance
  // from the top right corner: right 500 and top 80 give 487, 92. The offsets depend on the
  // caption's size in the theme in use.
  return XInput("mousemove " + std::to_string(r.right - 13) + " " + std::to_string(r.top + 12) + " click 1");
}

// Inheriting from SettingsDialog gives each way out its own cleared settings key.
class SettingsDialogCancel : public SettingsDialog, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(SettingsDialogCancel, SavesNothing) {
  SettingsRun run;
  const OpenDialog open = OpenDialog::Wait(run);
  ASSERT_NE(open.dialog, nullptr);
  ASSERT_TRUE(ClickOn(open.Item(IDC_SPARKS)));
  PumpFor(200);
  // Makes sure that the click really changed the box; without a pending change, an empty key
  // afterwards would prove nothing.
  ASSERT_EQ(SendMessageA(open.Item(IDC_SPARKS), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  ASSERT_TRUE(GetParam().leave(open));
  EXPECT_TRUE(run.WaitForExit());
  // The key was deleted in SetUp, so even unchanged defaults written on the way out would show up
  // here.
  EXPECT_TRUE(ListSettingsValues().empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, SettingsDialogCancel,
                         ::testing::Values(CancelCase{"CancelButton", ByCancelButton}, CancelCase{"Escape", ByEscape},
                                           CancelCase{"Enter", ByEnter}, CancelCase{"CloseButton", ByCloseButton}),
                         CaseName<CancelCase>);

// Changes one option of each kind of control, then checks both the text shown beside it and the
// value stored.
TEST_F(SettingsDialog, OkSavesEveryOptionWithTheChangesMade) {
  SettingsRun run;
  const OpenDialog open = OpenDialog::Wait(run);
  ASSERT_NE(open.dialog, nullptr);
  ASSERT_TRUE(ClickOn(open.Item(IDC_SPARKS)));          // on by default
  ASSERT_TRUE(ClickOn(open.Item(IDC_HALLUCINOGENIC)));  // off by default
  // Typing into a message line stores every change.
  ASSERT_TRUE(ClickOn(open.Item(IDC_MESSAGE_LINE1)));
  // End puts the caret behind the default "Let it rain", so the typed letters are appended and the
  // stored text becomes "Let it rainxyz".
  ASSERT_TRUE(XInput("key End type xyz"));
  // The fall speed slider counts in tenths: position 7 is shown as 0.70 and stored as 0.7.
  MoveSlider(open, IDC_FALL_SPEED, 7);
  EXPECT_EQ(Text(open.Item(IDC_FALL_SPEED_TEXT)), "0.70");
  EXPECT_EQ(SendMessageA(open.Item(IDC_FALL_SPEED), TBM_GETPOS, 0, 0), 7);
  // The zoom slider's position is the speed plus 100, so its left end, 0, stands for -100.
  MoveSlider(open, IDC_ZOOM_SPEED, 0);
  EXPECT_EQ(Text(open.Item(IDC_ZOOM_SPEED_TEXT)), "-100");
  // The density slider's position is the value itself.
  MoveSlider(open, IDC_DENSITY, 12345);
  EXPECT_EQ(Text(open.Item(IDC_DENSITY_TEXT)), "12345");
  // This box is on the general page, which is hidden, so a real click could not reach it.
  SendMessageA(open.Item(IDC_SHOW_FRAME_RATE), BM_CLICK, 0, 0);
  ASSERT_TRUE(ClickOn(GetDlgItem(open.dialog, IDOK)));
  // Reading the key before the process has ended could catch it half written.
  ASSERT_TRUE(run.WaitForExit());

  const std::vector<StoredValue> values = ListSettingsValues();
  // OK writes every option of both tables, not just the changed ones; the count catches an option
  // left out as well as an unexpected extra value.
  EXPECT_EQ(values.size(), GeneralOptionTable().size() + EffectOptionTable().size());
  EXPECT_EQ(StoredInteger(values, "sparks"), 0);
  EXPECT_EQ(StoredInteger(values, "hallucinogenic"), 1);
  EXPECT_EQ(StoredText(values, "messageLine1"), "Let it rainxyz");
  EXPECT_EQ(StoredFloat(values, "fallSpeed"), 0.7f);
  EXPECT_EQ(StoredFloat(values, "zoomSpeed"), -100.0f);
  EXPECT_EQ(StoredInteger(values, "density"), 12345);
  EXPECT_EQ(StoredInteger(values, "showFrameRate"), 1);
  EXPECT_EQ(StoredInteger(values, "backgroundNoise"), 1);  // untouched: the default
}

// The other end of the range: position 200 minus 100 gives 100.
TEST_F(SettingsDialog, ZoomSliderAtItsRightEndStoresAHundred) {
  SettingsRun run;
  const OpenDialog open = OpenDialog::Wait(run);
  ASSERT_NE(open.dialog, nullptr);
  MoveSlider(open, IDC_ZOOM_SPEED, 200);
  EXPECT_EQ(Text(open.Item(IDC_ZOOM_SPEED_TEXT)), "100");
  SendMessageA(GetDlgItem(open.dialog, IDOK), BM_CLICK, 0, 0);
  ASSERT_TRUE(run.WaitForExit());
  EXPECT_EQ(StoredFloat(ListSettingsValues(), "zoomSpeed"), 100.0f);
}

// Seeds values that differ from the defaults, checks that the page took them over, then resets and
// checks both the page and what OK stores.
TEST_F(SettingsDialog, ResetToDefaultsPutsEveryEffectOptionBack) {
  StoreInteger("sparks", 0);
  StoreInteger("glyph3DMode", 2);
  StoreInteger("characterSet", 8);
  // Colours are stored as a COLORREF, 0x00BBGGRR, so this value is pure blue, not red.
  StoreInteger("baseColor", 0x00FF0000);
  StoreInteger("noiseColor", 0x00123456);
  StoreText("messageLine1", "stored one");
  StoreText("messageLine2", "stored two");
  const float fast = 5.0f;
  // Floats are kept as REG_BINARY with their four raw bytes, which StoreInteger cannot write.
  ASSERT_TRUE(WriteRawSettingsValue(EntryName("fallSpeed").c_str(), REG_BINARY, &fast, sizeof fast));
  SettingsRun run;
  const OpenDialog open = OpenDialog::Wait(run);
  ASSERT_NE(open.dialog, nullptr);
  EXPECT_EQ(Text(open.Item(IDC_MESSAGE_LINE1)), "stored one");
  EXPECT_EQ(Text(open.Item(IDC_FALL_SPEED_TEXT)), "5.00");
  EXPECT_EQ(ScreenColorAt(open.Item(IDC_BASE_COLOR)), 0x00FF0000u);  // the swatch shows the stored colour
  ASSERT_TRUE(ClickOn(open.Item(IDC_RESET_DEFAULTS)));
  // The swatches have to be repainted before their colour can be read from the screen.
  PumpFor(300);
  // The default base colour: 0x64 is red 100, 0xE1 green 225 and 0x75 blue 117, the same numbers
  // the colour chooser test finds in its fields.
  EXPECT_EQ(ScreenColorAt(open.Item(IDC_BASE_COLOR)), 0x0075E164u);
  EXPECT_EQ(ScreenColorAt(open.Item(IDC_NOISE_COLOR)), 0x00000000u);
  EXPECT_EQ(Text(open.Item(IDC_MESSAGE_LINE1)), "Let it rain");
  EXPECT_EQ(Text(open.Item(IDC_FALL_SPEED_TEXT)), "1.00");
  EXPECT_EQ(SendMessageA(open.Item(IDC_CHARACTER_SET), CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(SendMessageA(open.Item(IDC_SPARKS), BM_GETCHECK, 0, 0), BST_CHECKED);
  SendMessageA(GetDlgItem(open.dialog, IDOK), BM_CLICK, 0, 0);
  ASSERT_TRUE(run.WaitForExit());

  const std::vector<StoredValue> values = ListSettingsValues();
  EXPECT_EQ(StoredInteger(values, "sparks"), 1);
  // Seeded as 2, and its default is 1 rather than 0, so a reset that merely zeroed the options
  // would fail here.
  EXPECT_EQ(StoredInteger(values, "glyph3DMode"), 1);
  EXPECT_EQ(StoredInteger(values, "characterSet"), 0);
  EXPECT_EQ(StoredInteger(values, "baseColor"), 0x0075E164);
  // This colour and the background colour were not seeded; they must come through the reset with
  // their defaults.
  EXPECT_EQ(StoredInteger(values, "highlightColor"), 0x00D9FFC8);
  EXPECT_EQ(StoredInteger(values, "backgroundColor"), 0x00001800);
  EXPECT_EQ(StoredInteger(values, "noiseColor"), 0);
  EXPECT_EQ(StoredText(values, "messageLine1"), "Let it rain");
  EXPECT_EQ(StoredText(values, "messageLine2"), "falling glyphs");
  EXPECT_EQ(StoredFloat(values, "fallSpeed"), 1.0f);
}

// A window of the run other than the Settings dialog: the colour chooser.
HWND OtherDialog(const SettingsRun& run, DWORD milliseconds) {
  const DWORD start = GetTickCount();
  do {
    // An empty prefix with limit 0 takes the first visible dialog of the process in a single look.
    // If that is the Settings dialog, recognised by its caption, the search goes on, so the
    // chooser is found when it is listed first.
    if (const HWND color = run.WaitForDialog("", 0); color != nullptr && Text(color).rfind("Drizzlet", 0) != 0) {
      return color;
    }
    PumpFor(50);
  } while (GetTickCount() - start < milliseconds);
  return nullptr;
}

// The colour chooser's red, green and blue fields.
constexpr int kChooserRed = 706, kChooserGreen = 707, kChooserBlue = 708;

// Takes one swatch through three cases: a colour chosen, a chooser cancelled, and a click at the
// same place while another page shows.
TEST_F(SettingsDialog, ASwatchOpensTheColourChooserOnlyOnTheEffectPage) {
  SettingsRun run;
  const OpenDialog open = OpenDialog::Wait(run);
  ASSERT_NE(open.dialog, nullptr);
  const HWND swatch = open.Item(IDC_BASE_COLOR);

  // The chooser starts at the swatch's colour; the colour chosen is kept and shown.
  ASSERT_TRUE(ClickOn(swatch));
  HWND chooser = OtherDialog(run, 5000);
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(Text(GetDlgItem(chooser, kChooserRed)), "100");
  EXPECT_EQ(Text(GetDlgItem(chooser, kChooserGreen)), "225");
  EXPECT_EQ(Text(GetDlgItem(chooser, kChooserBlue)), "117");
  // The first element is spelt out as std::pair so that the list has a type to which the bare
  // braces after it can convert.
  for (const auto& [field, value] : {std::pair{kChooserRed, "10"}, {kChooserGreen, "20"}, {kChooserBlue, "30"}}) {
    SendMessageA(GetDlgItem(chooser, field), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(value));
  }
  SendMessageA(GetDlgItem(chooser, IDOK), BM_CLICK, 0, 0);
  PumpFor(500);
  EXPECT_EQ(OtherDialog(run, 0), nullptr);
  // Red 10, green 20 and blue 30 are 0x0A, 0x14 and 0x1E, and a COLORREF puts blue highest:
  // 0x001E140A.
  EXPECT_EQ(ScreenColorAt(swatch), 0x001E140Au);

  // A cancelled chooser changes nothing.
  ASSERT_TRUE(ClickOn(swatch));
  chooser = OtherDialog(run, 5000);
  ASSERT_NE(chooser, nullptr);
  // The reopened chooser starts from the colour chosen before, not from the default 100.
  EXPECT_EQ(Text(GetDlgItem(chooser, kChooserRed)), "10");
  ASSERT_TRUE(XInput("key Escape"));
  PumpFor(500);
  EXPECT_EQ(OtherDialog(run, 0), nullptr);
  EXPECT_EQ(ScreenColorAt(swatch), 0x001E140Au);

  // The same click while the general page shows does nothing.
  const HWND tabs = GetDlgItem(open.dialog, IDC_TABS);
  ASSERT_TRUE(ClickFirstTab(tabs));
  // Presses Right until the general page shows, at most three times, so the test does not depend
  // on how many tabs lie in between.
  for (int i = 0; i < 3 && open.ShownPage() != open.PageWith(IDC_ESCAPE_ONLY); ++i) {
    ASSERT_TRUE(XInput("key Right"));
    PumpFor(200);
  }
  ASSERT_EQ(open.ShownPage(), open.PageWith(IDC_ESCAPE_ONLY));
  // The hidden swatch still has its rectangle, so the click lands on the general page at the spot
  // where the swatch would be.
  ASSERT_TRUE(ClickOn(swatch));
  // Nothing is expected here, so the whole 1.5 seconds are waited out before the absence counts.
  EXPECT_EQ(OtherDialog(run, 1500), nullptr);

  SendMessageA(GetDlgItem(open.dialog, IDOK), BM_CLICK, 0, 0);
  ASSERT_TRUE(run.WaitForExit());
  // The cancelled chooser and the click on the other page have left the first choice in place.
  EXPECT_EQ(StoredInteger(ListSettingsValues(), "baseColor"), 0x001E140A);
}

// Help on a control (F1 on it, as the caption's help button would ask) shows
// its tooltip at once; moving the mouse away or a key brings the normal
// timing back.
TEST_F(SettingsDialog, HelpOnAControlShowsItsTooltipAtOnceUntilTheMouseLeavesOrAKey) {
  SettingsRun run;
  const OpenDialog open = OpenDialog::Wait(run);
  ASSERT_NE(open.dialog, nullptr);
  const HWND box = open.Item(IDC_GLYPH_ROTATION);
  // The program keeps the tooltip's window handle in the control's user data. Window handles are
  // valid in all processes of the desktop, so the test can send messages to the tooltip directly.
  const auto tooltip = reinterpret_cast<HWND>(GetWindowLongPtrA(box, GWLP_USERDATA));
  ASSERT_NE(tooltip, nullptr);
  ASSERT_EQ(ClassOf(tooltip), "tooltips_class32");
  // Taken before help is asked for, as the value that must come back later.
  const LRESULT normalDelay = SendMessageA(tooltip, TTM_GETDELAYTIME, TTDT_INITIAL, 0);
  EXPECT_GT(normalDelay, 0);

  ASSERT_TRUE(ClickOn(box));  // gives it the focus
  ASSERT_TRUE(XInput("key F1"));
  PumpFor(300);
  // An initial delay of 0 makes the tooltip appear without a wait; the reshow delay must be 0 as
  // well.
  EXPECT_EQ(SendMessageA(tooltip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 0);
  EXPECT_EQ(SendMessageA(tooltip, TTM_GETDELAYTIME, TTDT_RESHOW, 0), 0);

  // Onto the neighbouring check box: the move goes to that control, not to the page.
  ASSERT_TRUE(XInput("mousemove_relative -- 0 -27 mousemove_relative -- 0 -2"));
  PumpFor(300);
  EXPECT_EQ(SendMessageA(tooltip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), normalDelay);
  // The time a tooltip stays up is part of the normal timing too: 30000 milliseconds.
  EXPECT_EQ(SendMessageA(tooltip, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 30000);

  // A key pressed while the control has the focus brings the normal timing back too.
  ASSERT_TRUE(ClickOn(box));
  ASSERT_TRUE(XInput("key F1"));
  PumpFor(300);
  ASSERT_EQ(SendMessageA(tooltip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 0);
  // Shift on its own types nothing and presses no button, so the timing is the one thing it should
  // change.
  ASSERT_TRUE(XInput("key shift"));
  PumpFor(300);
  EXPECT_EQ(SendMessageA(tooltip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), normalDelay);
  ASSERT_TRUE(XInput("key Escape"));
  EXPECT_TRUE(run.WaitForExit());
}

// The newer-version offer: shown once for a release newer than 3.0.
TEST_F(SettingsDialog, ANewerReleaseIsOfferedOnceAndThenOnlyNoted) {
  StoreText("latestVersion", "V3.1");
  StoreInteger("suppressUpdateNotice", 0);
  {
    // The inner scope ends this run's object before the second run starts.
    SettingsRun run;
    const HWND offer = run.WaitForDialog("New version available");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(StoredText(ListSettingsValues(), "notifiedVersion"), "V3.1");  // written before the answer
    // Posted as the No button would report itself. The Settings dialog follows after the answer.
    PostMessageA(offer, WM_COMMAND, IDNO, 0);
    const OpenDialog open = OpenDialog::Wait(run);
    ASSERT_NE(open.dialog, nullptr);
    EXPECT_EQ(Text(GetDlgItem(open.dialog, IDC_VERSION_LABEL)), "A newer version is available");
    ASSERT_TRUE(XInput("key Escape"));
    ASSERT_TRUE(run.WaitForExit());
  }
  // The stored newest version is unchanged, but it now equals the notified one, which is what
  // holds the second offer back.
  SettingsRun again;
  const OpenDialog open = OpenDialog::Wait(again);
  ASSERT_NE(open.dialog, nullptr);
  // The Settings dialog is already open here; one more second confirms that no offer comes up
  // beside it.
  EXPECT_EQ(again.WaitForDialog("New version available", 1000), nullptr);
  EXPECT_EQ(Text(GetDlgItem(open.dialog, IDC_VERSION_LABEL)), "A newer version is available");
  ASSERT_TRUE(XInput("key Escape"));
  EXPECT_TRUE(again.WaitForExit());
}

// Yes opens the product's download page in the browser and ends the dialog
// at once, saving nothing: only the values the offer found and wrote are there.
TEST_F(SettingsDialog, YesToTheOfferOpensTheDownloadPageAndSavesNothing) {
  // The handler program writes each of its starts into this file; it is deleted first so that an
  // earlier test run's record cannot be counted.
  const std::string record = ProcessTempPath("browser", ".txt");
  DeleteFileA(record.c_str());
  // Puts the recording program in the place of the browser for https links. Both paths are quoted
  // because they may contain spaces, and %1 is where the system puts the link.
  const ScopedHandler browser("https", Quoted(RecordingHandlerPath()) + " " + Quoted(record) + " \"%1\"");
  StoreText("latestVersion", "V3.1");
  StoreInteger("suppressUpdateNotice", 0);
  SettingsRun run;
  const HWND offer = run.WaitForDialog("New version available");
  ASSERT_NE(offer, nullptr);
  PostMessageA(offer, WM_COMMAND, IDYES, 0);
  EXPECT_TRUE(run.WaitForExit());
  // The browser is a separate process and may start or write after the program has ended, so the
  // record gets its own wait.
  const Recording recording = WaitForStarts(record, 1, 15000);
  ASSERT_EQ(recording.starts.size(), 1u) << "the browser was not started";
  // The link must arrive whole, as the one argument; the dot in 3.0 is percent-encoded as %2E.
  EXPECT_EQ(recording.starts[0],
            RecordedStart{"https://www.quorvane.invalid/drizzlet/?product=Drizzlet&version=3%2E0&topic=download"});
  const std::vector<StoredValue> values = ListSettingsValues();
  // The two seeded values and notifiedVersion make three. An OK would have stored every option.
  EXPECT_EQ(values.size(), 3u);
  EXPECT_EQ(StoredText(values, "notifiedVersion"), "V3.1");
  DeleteFileA(record.c_str());
}

// The newest version and the suppress flag are stored before the start; the case expects no offer.
struct NoOfferCase {
  const char* name;
  const char* latest;
  std::int32_t suppress;
};
DRZ_PRINT_CASE_BY_NAME(NoOfferCase)

class SettingsDialogNoOffer : public SettingsDialog, public ::testing::WithParamInterface<NoOfferCase> {};

TEST_P(SettingsDialogNoOffer, ShowsTheVersionOnly) {
  StoreText("latestVersion", GetParam().latest);
  StoreInteger("suppressUpdateNotice", GetParam().suppress);
  SettingsRun run;
  const OpenDialog open = OpenDialog::Wait(run);
  ASSERT_NE(open.dialog, nullptr);
  EXPECT_EQ(run.WaitForDialog("New version available", 1000), nullptr);
  // Read while the dialog is open, since the window and its text are gone by the time of the
  // comparison.
  const std::string label = Text(GetDlgItem(open.dialog, IDC_VERSION_LABEL));
  // Without an offer nothing is noted as notified, even when a newer version is known but
  // suppressed.
  EXPECT_EQ(StoredText(ListSettingsValues(), "notifiedVersion"), "(missing)");
  ASSERT_TRUE(XInput("key Escape"));
  EXPECT_TRUE(run.WaitForExit());
  // Suppressing holds back the offer alone: the label still tells of V3.1.
  EXPECT_EQ(label, GetParam().suppress == 1 ? "A newer version is available" : "Version 3.0");
}

// The same version is the boundary, since equal is not newer; the empty text stands for a newest
// version that is not known.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsDialogNoOffer,
                         ::testing::Values(NoOfferCase{"SameVersion", "V3.0", 0}, NoOfferCase{"Empty", "", 0},
                                           NoOfferCase{"Suppressed", "V3.1", 1}),
                         CaseName<NoOfferCase>);

// A top-level dialog of any process whose caption is exactly the text.
HWND WaitForWindowTitled(const char* caption, DWORD milliseconds = kStartMs) {
  const DWORD start = GetTickCount();
  do {
    if (const HWND window = FindWindowA("#32770", caption)) return window;
    PumpFor(50);
  } while (GetTickCount() - start < milliseconds);
  return nullptr;
}

// The file chooser's file-name box (the common dialogs' combo box 13).
constexpr int kFileNameBox = 0x47C;

// Follows one path option through a cancelled chooser, a chosen file, a command from the wrong
// page, and Clear in a second run.
TEST_F(SettingsDialog, MusicPathIsChosenWithTheFileChooserAndClearedOnlyFromItsPage) {
  const std::string song = ProcessTempPath("chosen", ".mp3");
  // Creates an empty file, so that the chooser is given a name that exists. Its contents play no
  // part in the test.
  FILE* file = std::fopen(song.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  StoreText("musicPath", "C:\\Music\\before.mp3");
  SettingsRun run;
  const OpenDialog open = OpenDialog::Wait(run);
  ASSERT_NE(open.dialog, nullptr);
  const HWND path = open.Item(IDC_MUSIC_PATH);
  EXPECT_EQ(Text(path), "C:\\Music\\before.mp3");
  // The edit is read-only, so the path cannot be typed; it changes through Browse and Clear.
  EXPECT_TRUE(static_cast<DWORD>(GetWindowLongA(path, GWL_STYLE)) & ES_READONLY);

  // Browse, then Cancel: nothing changes.
  const HWND musicPage = open.PageWith(IDC_MUSIC_PATH);
  const HWND browse = GetDlgItem(musicPage, IDC_MUSIC_BROWSE);
  // Posted because the file chooser is modal: a sent message would return after the chooser had
  // closed, and the test could not operate it.
  PostMessageA(musicPage, WM_COMMAND, MAKEWPARAM(IDC_MUSIC_BROWSE, BN_CLICKED), reinterpret_cast<LPARAM>(browse));
  HWND chooser = WaitForWindowTitled("Open Song or Playlist File");
  ASSERT_NE(chooser, nullptr) << "no file chooser";
  PostMessageA(chooser, WM_COMMAND, IDCANCEL, 0);
  PumpFor(500);
  EXPECT_EQ(Text(path), "C:\\Music\\before.mp3");

  // Browse, then a file: the page shows it.
  PostMessageA(musicPage, WM_COMMAND, MAKEWPARAM(IDC_MUSIC_BROWSE, BN_CLICKED), reinterpret_cast<LPARAM>(browse));
  chooser = WaitForWindowTitled("Open Song or Playlist File");
  ASSERT_NE(chooser, nullptr) << "no file chooser";
  SetDlgItemTextA(chooser, kFileNameBox, song.c_str());
  PostMessageA(chooser, WM_COMMAND, IDOK, 0);
  // The page takes over the path some time after OK; the loop allows about two seconds.
  for (int i = 0; i < 40 && Text(path) != song; ++i) PumpFor(50);
  EXPECT_EQ(Text(path), song);

  // The effect page's list with Clear's id does not clear the path.
  const HWND effectPage = open.PageWith(IDC_GLYPH_3D);
  // The id is the same as Clear's, but the notice is a list's selection change and comes from
  // another control. The path must survive it.
  SendMessageA(effectPage, WM_COMMAND, MAKEWPARAM(IDC_MUSIC_CLEAR, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(GetDlgItem(effectPage, IDC_GLYPH_3D)));
  PumpFor(200);
  EXPECT_EQ(Text(path), song);
  ASSERT_TRUE(ClickOn(GetDlgItem(open.dialog, IDOK)));
  EXPECT_TRUE(run.WaitForExit());
  EXPECT_EQ(StoredText(ListSettingsValues(), "musicPath"), song);

  // Clear on the music page empties it, and OK stores the empty path.
  SettingsRun second;
  const OpenDialog again = OpenDialog::Wait(second);
  ASSERT_NE(again.dialog, nullptr);
  // Clear shares its id with a list of the effect's page: find it on the music page.
  const HWND clearPage = again.PageWith(IDC_MUSIC_PATH);
  // Clear opens no window of its own, so the message can be sent and its effect is complete when
  // the call returns.
  SendMessageA(clearPage, WM_COMMAND, MAKEWPARAM(IDC_MUSIC_CLEAR, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(clearPage, IDC_MUSIC_CLEAR)));
  EXPECT_EQ(Text(again.Item(IDC_MUSIC_PATH)), "");
  ASSERT_TRUE(ClickOn(GetDlgItem(again.dialog, IDOK)));
  EXPECT_TRUE(second.WaitForExit());
  // An empty text, not "(missing)": the cleared path is stored, which also replaces the old one.
  EXPECT_EQ(StoredText(ListSettingsValues(), "musicPath"), "");
  DeleteFileA(song.c_str());
}

// A wide text of the custom character set as the registry holds it, as UTF-8.
std::string StoredWideText(const char* field) {
  // Each failure has its own marker: no value, a value of another type, and text that is not
  // well-formed UTF-16. A failed comparison then tells which one it was.
  StoredValue value;
  if (!ReadWideSettingsValue(EntryName(field).c_str(), value)) return "(missing)";
  if (value.type != REG_SZ) return "(not a text)";
  // The data is counted in bytes and a wchar_t takes two on Windows, so 8 bytes become 4
  // characters, among them the terminator that is removed below.
  std::wstring wide(value.data.size() / sizeof(wchar_t), L'\0');
  std::memcpy(wide.data(), value.data.data(), wide.size() * sizeof(wchar_t));
  while (!wide.empty() && wide.back() == L'\0') wide.pop_back();
  return Utf8OfUtf16(wide).value_or("(not UTF-16)");
}

// The size is in bytes and includes the terminator: two characters take (2 + 1) * 2 = 6.
void StoreWideText(const char* field, const std::wstring& text) {
  ASSERT_TRUE(WriteWideSettingsValue(EntryName(field).c_str(), REG_SZ, text.c_str(),
                                     static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))));
}

std::wstring WideText(HWND window) {
  wchar_t text[1024] = {};
  // For the wide message the limit counts characters, not bytes, so sizeof would be twice too
  // large. The wide form also keeps characters outside the ANSI code page, which Text would lose.
  SendMessageW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
  return text;
}

// Waits until the window shows the text; true when it did.
bool ShowsText(HWND window, const std::wstring& text, DWORD milliseconds = 5000) {
  const DWORD start = GetTickCount();
  // Compares before it checks the time, so text that is already there returns at once.
  while (WideText(window) != text) {
    if (GetTickCount() - start >= milliseconds) return false;
    PumpFor(50);
  }
  return true;
}

// Picks an entry of a list on a page as a user's choice ends: the
// selection, then the page's notice of it.
void ChooseListEntry(const OpenDialog& open, int list, int index) {
  const HWND item = open.Item(list);
  // Selecting by message does not notify the parent, so the page has to be sent the notice
  // separately.
  SendMessageA(item, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  SendMessageA(open.PageWith(list), WM_COMMAND, MAKEWPARAM(list, CBN_SELENDOK), reinterpret_cast<LPARAM>(item));
}

// The font chooser's face and style lists (the common dialogs' combo boxes 1 and 2).
constexpr int kFontFaceList = 0x470, kFontStyleList = 0x471;

// Picks the face and style in the open font chooser, as a click on each would, and OK.
void PickFont(HWND chooser, const char* face, const char* style) {
  // The face goes first because the styles on offer belong to the chosen face.
  for (const auto& [list, entry] : {std::pair{kFontFaceList, face}, std::pair{kFontStyleList, style}}) {
    const HWND item = GetDlgItem(chooser, list);
    // Starting at -1 searches the whole list, and the first entry that begins with the text is
    // taken. A face that is not installed gives CB_ERR and ends this helper, while the calling
    // test goes on.
    ASSERT_NE(SendMessageA(item, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(entry)), CB_ERR)
        << entry;
    SendMessageA(chooser, WM_COMMAND, MAKEWPARAM(list, CBN_SELCHANGE), reinterpret_cast<LPARAM>(item));
  }
  PostMessageA(chooser, WM_COMMAND, IDOK, 0);
}

// How many pixels of the window on the screen are lit in green, as the
// default base colour draws glyphs over the dark background.
int GreenPixelsOf(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  const HDC screen = GetDC(nullptr);
  int green = 0;
  for (LONG y = r.top; y < r.bottom; ++y) {
    for (LONG x = r.left; x < r.right; ++x) {
      const COLORREF pixel = GetPixel(screen, x, y);
      // The default base colour, green 225 and red 100, counts: 225 is above 120 and above 140.
      // White does not, since 255 is not above 295, nor does the dark background with green 24.
      if (GetGValue(pixel) > 120 && GetGValue(pixel) > GetRValue(pixel) + 40) ++green;
    }
  }
  ReleaseDC(nullptr, screen);
  return green;
}

// Waits until the preview shows lit glyphs; their count of green pixels.
int PreviewGlyphPixels(const OpenDialog& open) {
  int green = 0;
  // The assignment inside the condition keeps the last count, so after about three seconds without
  // glyphs the caller still gets the number for its message.
  for (int i = 0; i < 60 && (green = GreenPixelsOf(open.Item(IDC_CUSTOM_PREVIEW))) < 20; ++i) PumpFor(50);
  return green;
}

// A glyph sheet of 12 x 8 cells of 8 pixels: white squares in the first cells, black elsewhere.
Bytes GlyphSheet(int litCells) {
  constexpr std::uint32_t kCell = 8;
  DecodedPicture sheet;
  sheet.width = 12 * kCell;
  sheet.height = 8 * kCell;
  // Four bytes for each of the 96 x 64 pixels, 24576 in all.
  sheet.bgra.assign(std::size_t{sheet.width} * sheet.height * 4, 0);
  for (std::uint32_t y = 0; y < sheet.height; ++y) {
    for (std::uint32_t x = 0; x < sheet.width; ++x) {
      // Cells are numbered row by row, and the integer division comes before the multiplication:
      // pixel 17, 9 is in row 1 and column 2, so cell 1 * 12 + 2 = 14.
      const auto cell = static_cast<int>(y / kCell * 12 + x / kCell);
      // Leaves a border of two pixels around a 4 x 4 square, at offsets 2 to 5, so that
      // neighbouring lit cells do not run together.
      const bool inside = x % kCell > 1 && x % kCell < 6 && y % kCell > 1 && y % kCell < 6;
      std::uint8_t* p = sheet.Pixel(x, y);
      p[0] = p[1] = p[2] = cell < litCells && inside ? 255 : 0;
      // Opaque everywhere, so dark and lit parts differ in brightness and not in alpha.
      p[3] = 255;
    }
  }
  return WritePng(sheet);
}

const std::wstring kFlatPictureNote = L"3D streams of a picture set are drawn flat.";
// Begins with a space because it is appended to another sentence.
const std::wstring kMatrix1Instead = L" The rain shows the Matrix1 glyphs instead.";

// Switches the character set to Custom and back, and checks which controls are shown, which are
// enabled, and the order in which Tab visits them.
TEST_F(SettingsDialog, CustomSetGroupShowsWhileCustomIsTheCharacterSet) {
  SettingsRun run;
  const OpenDialog open = OpenDialog::Wait(run);
  ASSERT_NE(open.dialog, nullptr);
  const HWND page = open.PageWith(IDC_CUSTOM_SOURCE);
  ASSERT_EQ(page, open.PageWith(IDC_SPARKS));
  // Ten entries, with Custom as the last one at index 9, the index that the other custom set tests
  // choose and store.
  EXPECT_EQ(SendMessageA(open.Item(IDC_CHARACTER_SET), CB_GETCOUNT, 0, 0), 10);
  EXPECT_EQ(Text(open.Item(IDC_CHARACTER_SET)), "Matrix1");
  EXPECT_TRUE(IsWindowVisible(open.Item(IDC_CUSTOM_HINT)));
  EXPECT_FALSE(IsWindowVisible(open.Item(IDC_CUSTOM_CHARACTERS)));
  ChooseListEntry(open, IDC_CHARACTER_SET, 9);
  EXPECT_EQ(Text(open.Item(IDC_CHARACTER_SET)), "Custom");
  EXPECT_FALSE(IsWindowVisible(open.Item(IDC_CUSTOM_HINT)));
  for (const int control : {IDC_CUSTOM_SOURCE, IDC_CUSTOM_CHARACTERS, IDC_CUSTOM_FONT, IDC_CUSTOM_PICTURE,
                            IDC_CUSTOM_PREVIEW, IDC_CUSTOM_NOTE}) {
    EXPECT_TRUE(IsWindowVisible(open.Item(control))) << control;
  }
  // Characters in a font first: the picture's chooser waits for its source.
  EXPECT_EQ(Text(open.Item(IDC_CUSTOM_SOURCE)), "Characters in a font");
  EXPECT_TRUE(IsWindowEnabled(open.Item(IDC_CUSTOM_FONT)));
  EXPECT_FALSE(IsWindowEnabled(open.Item(IDC_CUSTOM_PICTURE)));
  EXPECT_TRUE(ShowsText(open.Item(IDC_CUSTOM_NOTE), L"There are no characters to draw." + kMatrix1Instead));

  // The keyboard walks the group in its order: source, characters, Font...
  ASSERT_TRUE(ClickOn(open.Item(IDC_CUSTOM_CHARACTERS)));
  ASSERT_TRUE(XInput("key shift+Tab"));
  PumpFor(200);
  GUITHREADINFO focus{};
  // The system requires the structure's size to be filled in first. GetFocus would not do here,
  // because it reports the focus of the calling thread's own windows.
  focus.cbSize = sizeof focus;
  ASSERT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(open.dialog, nullptr), &focus));
  EXPECT_EQ(focus.hwndFocus, open.Item(IDC_CUSTOM_SOURCE));
  // The focus is on the source list now, so two steps lead over the characters to the Font button.
  ASSERT_TRUE(XInput("key Tab Tab"));
  PumpFor(200);
  ASSERT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(open.dialog, nullptr), &focus));
  EXPECT_EQ(focus.hwndFocus, open.Item(IDC_CUSTOM_FONT));
  // Space presses the focused Font... and opens the chooser; Escape leaves it.
  ASSERT_TRUE(XInput("key space"));
  const HWND chooser = WaitForWindowTitled("Font");
  ASSERT_NE(chooser, nullptr) << "no font chooser";
  PostMessageA(chooser, WM_COMMAND, IDCANCEL, 0);
  PumpFor(300);

  // Source 1 is the picture: the controls for characters and font are disabled and the picture
  // button takes over.
  ChooseListEntry(open, IDC_CUSTOM_SOURCE, 1);
  EXPECT_FALSE(IsWindowEnabled(open.Item(IDC_CUSTOM_CHARACTERS)));
  EXPECT_FALSE(IsWindowEnabled(open.Item(IDC_CUSTOM_FONT)));
  EXPECT_TRUE(IsWindowEnabled(open.Item(IDC_CUSTOM_PICTURE)));
  EXPECT_TRUE(ShowsText(open.Item(IDC_CUSTOM_NOTE), L"Choose a picture with Picture... " + kFlatPictureNote));
  ChooseListEntry(open, IDC_CHARACTER_SET, 0);
  EXPECT_TRUE(IsWindowVisible(open.Item(IDC_CUSTOM_HINT)));
  EXPECT_FALSE(IsWindowVisible(open.Item(IDC_CUSTOM_PICTURE)));
  PostMessageA(open.dialog, WM_COMMAND, IDCANCEL, 0);
  EXPECT_TRUE(run.WaitForExit());
  // Showing the group and switching the source were changes on the page, and Cancel drops them.
  EXPECT_TRUE(ListSettingsValues().empty());
}

// The width the window's text takes in the window's own font, in pixels.
LONG TextWidth(HWND window) {
  const std::wstring text = WideText(window);
  const HDC dc = GetDC(window);
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return size.cx;
}

// Shared edges count as inside. Both rectangles must be in the same coordinates; the callers pass
// screen rectangles.
bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// Stores a custom font with weight and italics first, so that the font label has a long text to
// fit.
TEST_F(SettingsDialog, CustomGroupFitsThePageWithoutOverlaps) {
  StoreInteger("characterSet", 9);
  StoreWideText("customFontFace", L"DejaVu Sans");
  StoreInteger("customFontWeight", 700);
  StoreInteger("customFontItalic", 1);
  SettingsRun run;
  const OpenDialog open = OpenDialog::Wait(run);
  ASSERT_NE(open.dialog, nullptr);
  RECT page{}, group{};
  GetWindowRect(open.PageWith(IDC_CUSTOM_GROUP), &page);
  GetWindowRect(open.Item(IDC_CUSTOM_GROUP), &group);
  RECT tabs{};
  GetWindowRect(GetDlgItem(open.dialog, IDC_TABS), &tabs);
  // The nesting is checked from outside in: the page in the tabs, the group in the page, and then
  // each control in the group.
  EXPECT_TRUE(Inside(page, tabs));
  EXPECT_TRUE(Inside(group, page));
  const int controls[] = {IDC_CUSTOM_SOURCE,       IDC_CUSTOM_CHARACTERS_LABEL, IDC_CUSTOM_CHARACTERS,
                          IDC_CUSTOM_FONT,         IDC_CUSTOM_FONT_NAME,        IDC_CUSTOM_PICTURE,
                          IDC_CUSTOM_PICTURE_NAME, IDC_CUSTOM_PREVIEW,          IDC_CUSTOM_NOTE};
  for (const int control : controls) {
    RECT r{};
    GetWindowRect(open.Item(control), &r);
    EXPECT_TRUE(Inside(r, group)) << control;
    for (const int other : controls) {
      RECT o{}, both{};
      GetWindowRect(open.Item(other), &o);
      if (other == control) continue;
      // IntersectRect returns zero when there is no common area, so controls that merely touch are
      // accepted.
      EXPECT_FALSE(IntersectRect(&both, &r, &o)) << control << " and " << other;
    }
  }
  // Buttons and one-line labels show their whole text.
  for (const int control : {IDC_CUSTOM_CHARACTERS_LABEL, IDC_CUSTOM_FONT, IDC_CUSTOM_PICTURE}) {
    RECT r{};
    GetClientRect(open.Item(control), &r);
    // A client rectangle starts at 0, so its right edge is its width.
    EXPECT_LE(TextWidth(open.Item(control)), r.right) << control;
  }
  // The face and style fit the label's two lines.
  RECT name{};
  GetClientRect(open.Item(IDC_CUSTOM_FONT_NAME), &name);
  EXPECT_EQ(WideText(open.Item(IDC_CUSTOM_FONT_NAME)), L"DejaVu Sans, Bold Italic");
  // The width is measured as one unbroken line, so the label's two lines allow twice its own
  // width.
  EXPECT_LE(TextWidth(open.Item(IDC_CUSTOM_FONT_NAME)), 2 * name.right);
  PostMessageA(open.dialog, WM_COMMAND, IDCANCEL, 0);
  EXPECT_TRUE(run.WaitForExit());
}

TEST_F(SettingsDialog, CustomCharactersInAChosenFontAreShownAndStoredOnOk) {
  SettingsRun run;
  const OpenDialog open = OpenDialog::Wait(run);
  ASSERT_NE(open.dialog, nullptr);
  ChooseListEntry(open, IDC_CHARACTER_SET, 9);
  // Any script goes into the edit; typing adds to it.
  const HWND characters = open.Item(IDC_CUSTOM_CHARACTERS);
  // The text repeats a letter and holds a space, a Hebrew and a Coptic character. It must be
  // stored just as entered, without sorting or removal.
  SendMessageW(characters, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"AB9 A\u05D0\u2C80"));
  ASSERT_TRUE(ClickOn(characters));
  // End places the caret behind the text set by message, so Z becomes the last character.
  ASSERT_TRUE(XInput("key End type Z"));
  EXPECT_TRUE(ShowsText(open.Item(IDC_CUSTOM_NOTE), L"Choose a font with Font..."));

  ASSERT_TRUE(ClickOn(open.Item(IDC_CUSTOM_FONT)));
  const HWND chooser = WaitForWindowTitled("Font");
  ASSERT_NE(chooser, nullptr) << "no font chooser";
  PickFont(chooser, "DejaVu Sans", "Bold");
  EXPECT_TRUE(ShowsText(open.Item(IDC_CUSTOM_FONT_NAME), L"DejaVu Sans, Bold"));
  // The face has Latin and Hebrew letters but no Coptic.
  EXPECT_TRUE(ShowsText(open.Item(IDC_CUSTOM_NOTE), L"1 character is not in this font: \u2C80"));
  EXPECT_GT(PreviewGlyphPixels(open), 20);
  ASSERT_TRUE(ClickOn(GetDlgItem(open.dialog, IDOK)));
  ASSERT_TRUE(run.WaitForExit());

  const std::vector<StoredValue> values = ListSettingsValues();
  EXPECT_EQ(StoredInteger(values, "characterSet"), 9);
  EXPECT_EQ(StoredInteger(values, "customSource"), 0);
  EXPECT_EQ(StoredWideText("customCharacters"), "AB9 A\u05D0\u2C80Z");
  EXPECT_EQ(StoredWideText("customFontFace"), "DejaVu Sans");
  // Bold is weight 700; italics are kept in a value of their own.
  EXPECT_EQ(StoredInteger(values, "customFontWeight"), 700);
  EXPECT_EQ(StoredInteger(values, "customFontItalic"), 0);
  // The unused picture is stored as an empty text, because OK writes every option.
  EXPECT_EQ(StoredWideText("customPicture"), "");
}

TEST_F(SettingsDialog, CustomPictureIsChosenWithTheFileChooserAndStoredOnOk) {
  const std::string sheet = ProcessTempPath("glyph-sheet", ".png");
  // The first 20 of the 96 cells are lit: the whole first row and 8 cells of the second.
  const Bytes png = GlyphSheet(20);
  FILE* file = std::fopen(sheet.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(png.data(), 1, png.size(), file);
  std::fclose(file);
  SettingsRun run;
  const OpenDialog open = OpenDialog::Wait(run);
  ASSERT_NE(open.dialog, nullptr);
  ChooseListEntry(open, IDC_CHARACTER_SET, 9);
  // The picture button is disabled while the source is characters in a font, so this choice has to
  // come before the click.
  ChooseListEntry(open, IDC_CUSTOM_SOURCE, 1);
  ASSERT_TRUE(ClickOn(open.Item(IDC_CUSTOM_PICTURE)));
  const HWND chooser = WaitForWindowTitled("Open Picture of Glyph Cells");
  ASSERT_NE(chooser, nullptr) << "no file chooser";
  SetDlgItemTextA(chooser, kFileNameBox, sheet.c_str());
  PostMessageA(chooser, WM_COMMAND, IDOK, 0);
  // The label shows the name without its folder: in C:\tmp\a.png the last backslash is at 6, so
  // the name starts at 7. The full path is what gets stored.
  const std::string fileName = sheet.substr(sheet.find_last_of('\\') + 1);
  EXPECT_TRUE(ShowsText(open.Item(IDC_CUSTOM_PICTURE_NAME), Utf16OfUtf8(fileName).value()));
  // 3D glyphs are on by default: the note says a picture's are flat.
  EXPECT_TRUE(ShowsText(open.Item(IDC_CUSTOM_NOTE), kFlatPictureNote));
  // The sheet's squares are white, which GreenPixelsOf does not count, so passing also shows that
  // the preview draws them in the base colour.
  EXPECT_GT(PreviewGlyphPixels(open), 20);
  // Entry 0 turns 3D glyphs off, and with them the reason for the note.
  ChooseListEntry(open, IDC_GLYPH_3D, 0);
  EXPECT_TRUE(ShowsText(open.Item(IDC_CUSTOM_NOTE), L""));
  ASSERT_TRUE(ClickOn(GetDlgItem(open.dialog, IDOK)));
  ASSERT_TRUE(run.WaitForExit());

  const std::vector<StoredValue> values = ListSettingsValues();
  EXPECT_EQ(StoredInteger(values, "characterSet"), 9);
  EXPECT_EQ(StoredInteger(values, "customSource"), 1);
  EXPECT_EQ(StoredWideText("customPicture"), sheet);
  EXPECT_EQ(StoredWideText("customCharacters"), "");
  DeleteFileA(sheet.c_str());
}

TEST_F(SettingsDialog, CustomSetChangesAreNotStoredOnCancelAndResetClearsThem) {
  StoreInteger("characterSet", 9);
  StoreInteger("customSource", 1);
  StoreWideText("customCharacters", L"\u05D0\u05D1");
  StoreWideText("customFontFace", L"DejaVu Sans");
  StoreInteger("customFontWeight", 700);
  StoreInteger("customFontItalic", 1);
  StoreWideText("customPicture", L"C:\\gone\\sheet.png");
  // A snapshot of the seeded values, against which the key is compared after Cancel.
  const std::vector<StoredValue> before = ListSettingsValues();
  {
    SettingsRun run;
    const OpenDialog open = OpenDialog::Wait(run);
    ASSERT_NE(open.dialog, nullptr);
    EXPECT_EQ(WideText(open.Item(IDC_CUSTOM_CHARACTERS)), L"\u05D0\u05D1");
    EXPECT_EQ(WideText(open.Item(IDC_CUSTOM_FONT_NAME)), L"DejaVu Sans, Bold Italic");
    EXPECT_EQ(WideText(open.Item(IDC_CUSTOM_PICTURE_NAME)), L"sheet.png");
    // The picture has gone since it was chosen: the page says so.
    EXPECT_TRUE(ShowsText(open.Item(IDC_CUSTOM_NOTE),
                          L"The picture cannot be opened." + kMatrix1Instead + L" " + kFlatPictureNote));
    // Two changes are made, a list and a text, so that Cancel has something to drop.
    ChooseListEntry(open, IDC_CUSTOM_SOURCE, 0);
    SendMessageW(open.Item(IDC_CUSTOM_CHARACTERS), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"xyz"));
    ASSERT_TRUE(ClickOn(GetDlgItem(open.dialog, IDCANCEL)));
    ASSERT_TRUE(run.WaitForExit());
  }
  const std::vector<StoredValue> after = ListSettingsValues();
  // Equal sizes are asserted first, because the loop indexes both lists together.
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i].data, before[i].data) << before[i].name;

  // The second run starts from the same stored custom set, this time to reset it.
  SettingsRun run;
  const OpenDialog open = OpenDialog::Wait(run);
  ASSERT_NE(open.dialog, nullptr);
  ASSERT_TRUE(ClickOn(open.Item(IDC_RESET_DEFAULTS)));
  PumpFor(300);
  // The reset brings back a built-in character set, so the hint replaces the group.
  EXPECT_TRUE(IsWindowVisible(open.Item(IDC_CUSTOM_HINT)));
  SendMessageA(GetDlgItem(open.dialog, IDOK), BM_CLICK, 0, 0);
  ASSERT_TRUE(run.WaitForExit());
  const std::vector<StoredValue> values = ListSettingsValues();
  EXPECT_EQ(StoredInteger(values, "characterSet"), 0);
  EXPECT_EQ(StoredInteger(values, "customSource"), 0);
  EXPECT_EQ(StoredWideText("customCharacters"), "");
  EXPECT_EQ(StoredWideText("customFontFace"), "");
  // With no font chosen the weight is 0, not the 400 of a regular face.
  EXPECT_EQ(StoredInteger(values, "customFontWeight"), 0);
  EXPECT_EQ(StoredInteger(values, "customFontItalic"), 0);
  EXPECT_EQ(StoredWideText("customPicture"), "");
}

// Turns each % and two hex digits back into a byte: in "3%2E0" the digits 2E give 46, a dot, and
// the index skips them, leaving "3.0". A % with fewer than two characters after it is copied
// unchanged; otherwise hex digits must follow.
std::string PercentDecoded(const std::string& text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      decoded.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
      i += 2;
    } else {
      decoded.push_back(text[i]);
    }
  }
  return decoded;
}

// Checks the page's text, then clicks its button and takes the recorded mail link apart: first the
// fixed head, then the encoded system report in the body.
TEST_F(SettingsDialog, AboutPageCreditsItsFontsAndPreparesTheSupportMail) {
  const std::string record = ProcessTempPath("mail", ".txt");
  DeleteFileA(record.c_str());
  const ScopedHandler mail("mailto", Quoted(RecordingHandlerPath()) + " " + Quoted(record) + " \"%1\"");
  SettingsRun run;
  const OpenDialog open = OpenDialog::Wait(run);
  ASSERT_NE(open.dialog, nullptr);
  const std::string about = Text(open.Item(IDC_ABOUT_TEXT));
  EXPECT_EQ(about.rfind("Drizzlet 3.0\r\n", 0), 0u) << about;
  EXPECT_NE(about.find("Sawarabi Gothic by mshio"), std::string::npos) << about;
  EXPECT_EQ(Text(open.Item(IDC_ABOUT_LINK)), "Email Quorvane Graphics");

  // The last tab, then a real click on its button.
  const HWND tabs = GetDlgItem(open.dialog, IDC_TABS);
  ASSERT_TRUE(ClickFirstTab(tabs));
  // One press less than there are pages leads from the first tab to the last.
  for (int i = 1; i < static_cast<int>(open.pages.size()); ++i) ASSERT_TRUE(XInput("key Right"));
  PumpFor(300);
  ASSERT_EQ(open.ShownPage(), open.PageWith(IDC_ABOUT_LINK));
  ASSERT_TRUE(ClickOn(open.Item(IDC_ABOUT_LINK)));
  const Recording recording = WaitForStarts(record, 1, 15000);
  ASSERT_EQ(recording.starts.size(), 1u) << "the mail program was not started";
  // An unencoded space could have split the link into several arguments.
  ASSERT_EQ(recording.starts[0].size(), 1u);
  const std::string link = recording.starts[0][0];
  const std::string head = "mailto:support@quorvane.invalid?cc=&bcc=&subject=Drizzlet&X-Product-Version=3%2E0&body=";
  ASSERT_EQ(link.rfind(head, 0), 0u) << link;
  const std::string body = link.substr(head.size());
  // A raw & or ? would end the body early or start a new field, so neither these nor blanks or
  // line breaks may appear before decoding.
  EXPECT_EQ(body.find_first_of(" \r\n&?"), std::string::npos) << "not encoded: " << body;
  const std::string report = PercentDecoded(body);
  EXPECT_EQ(report.rfind("Windows:     Windows ", 0), 0u) << report;
  EXPECT_NE(report.find("\r\nProcessor:   "), std::string::npos) << report;
  EXPECT_NE(report.find(" MHz\r\nMemory:      "), std::string::npos) << report;
  // llvmpipe is Mesa's software renderer, so this check holds on a machine where OpenGL runs
  // without a graphics card's driver.
  EXPECT_NE(report.find("\r\nGL_RENDERER: llvmpipe"), std::string::npos) << report;
  EXPECT_EQ(report.substr(report.size() - 2), "\r\n");
  ASSERT_TRUE(XInput("key Escape"));
  EXPECT_TRUE(run.WaitForExit());
  DeleteFileA(record.c_str());
}

}  // namespace

// The globals are filled from the three command line arguments by the callback. The program's path
// is converted to a Windows path because it is started from within Wine, while the input script
// and its work folder are handed on as given.
int main(int argc, char** argv) {
  return RunDriverTests(argc, argv, 3, "<drizsave.scr> <xinput.sh> <work folder>  (Linux paths)", [](char** arguments) {
    g_saver = WindowsPath(arguments[0]);
    g_xinput = XInputRunner(arguments[1], arguments[2]);
  });
}
