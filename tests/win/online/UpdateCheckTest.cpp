// The download manager and the update check in this process, against the
// loopback site that the test driver started (its port and log file are the
// program's arguments). The timer and the reports arrive as real window
// messages on a window of the test's own; delays are shortened through the
// manager's plan. Entries 75 and 78 of the settings key and the automatic-dial
// value are put back as they were.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/SettingsStore.h"
#include "config/ValueName.h"
#include "online/DownloadManager.h"
#include "support/CaseName.h"
#include "support/win/DriverInput.h"
#include "support/win/SavedRegistryValue.h"
#include "support/win/SettingsKeyValues.h"
#include "support/win/SiteLog.h"

namespace {

// Both are set in main after the test cases have been registered. The case tables therefore hold
// only paths, and each test builds the full address when it runs.
int g_port = 0;
std::string g_logPath;

constexpr const char* kInternetSettings = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
constexpr const char* kAutoDial = "EnableAutodial";

std::string SiteAddress(const std::string& path) { return "http://127.0.0.1:" + std::to_string(g_port) + "/" + path; }

// A port with nothing listening on it: a connection to it is refused.
std::string RefusingAddress() { return "http://127.0.0.1:1/versions.txt"; }

// Fixed answers for the plan's isConnected, so the tests do not depend on the machine's own
// connection state.
bool Online() { return true; }
bool Offline() { return false; }

// What one report showed of its slot when it arrived, before the manager
// handled it.
struct SeenNotice {
  // The values are copied because handling a final report closes the slot, after which it no
  // longer shows how the download ended.
  FetchNotice notice;
  int slot;
  SlotState state;
  bool noLength;
  // True when the reply announced no content length.
  std::size_t capacity;
  // The capacity, received count, text and error are filled in only for a final report and are
  // zero or empty otherwise.
  std::size_t received;
  std::string text;
  DWORD error;
  // The dialling setting at the moment the report arrived, which can differ from the setting after
  // the test.
  bool autoDialOn;
};

// A missing value also reads as off, so tests that care about the difference ask
// RegistryValueExists instead.
bool AutoDialIsOn() {
  DWORD value = 0;
  return ReadRegistryDword(HKEY_CURRENT_USER, kInternetSettings, kAutoDial, value) && value == 1;
}

// A window of the test's own that passes every message to the manager, as
// the saver window does, and notes each report and each update timer.
class NotifyWindow {
 public:
  explicit NotifyWindow(DownloadManager& manager) : manager_(&manager) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = Proc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "DrzUpdateCheckTestWindow";
    // The class stays registered, so for a later window this call fails; the result is ignored and
    // the first registration serves.
    RegisterClassA(&windowClass);
    // The object's address travels as the creation parameter, and Proc stores it in the window.
    // The window is never made visible; it exists only to receive messages.
    window_ = CreateWindowA(windowClass.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                            windowClass.hInstance, this);
  }
  ~NotifyWindow() { DestroyWindow(window_); }
  NotifyWindow(const NotifyWindow&) = delete;
  NotifyWindow& operator=(const NotifyWindow&) = delete;

  HWND Window() const { return window_; }
  // For a test that destroys the manager first: later messages reach no one.
  void ForgetManager() { manager_ = nullptr; }
  const std::vector<SeenNotice>& Notices() const { return notices_; }
  int TimerCount() const { return timers_; }
  // Every notice except Connected and ChunkArrived ends a download. The list is built anew on each
  // call, so callers may keep or index the copy freely.
  std::vector<SeenNotice> Finals() const {
    std::vector<SeenNotice> finals;
    for (const SeenNotice& n : notices_) {
      if (n.notice != FetchNotice::Connected && n.notice != FetchNotice::ChunkArrived) finals.push_back(n);
    }
    return finals;
  }

  // Answers messages until the condition holds or the time is over.
  bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds) {
    const DWORD start = GetTickCount();
    while (!done()) {
      // Unsigned subtraction stays right when the tick counter wraps: a start of 0xFFFFFFF0 and a
      // present count of 0x10 give 0x20, or 32 ms.
      const DWORD elapsed = GetTickCount() - start;
      if (elapsed >= milliseconds) return false;
      // Waits only for the time that is left, for example 9700 ms of 10000 after 300 have passed.
      // The queue is then emptied completely, because this wait wakes only for input that is new
      // since the queue was last looked at. The condition is tested again after that, so more
      // reports than the caller asked for may have been noted.
      MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - elapsed, QS_ALLINPUT);
      MSG message;
      while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    }
    return true;
  }
  // The condition never holds, so this answers messages for the full time. Tests use it to show
  // that nothing further arrives.
  void PumpFor(DWORD milliseconds) {
    PumpUntil([] { return false; }, milliseconds);
  }
  bool PumpUntilFinals(std::size_t count, DWORD milliseconds) {
    return PumpUntil([&] { return Finals().size() >= count; }, milliseconds);
  }

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_NCCREATE carries the creation parameter. Messages that come before it find no stored
    // object and go to the default procedure alone.
    if (message == WM_NCCREATE) {
      SetWindowLongPtrA(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
    }
    auto* self = reinterpret_cast<NotifyWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self != nullptr) self->Note(window, message, wParam, lParam);
    return DefWindowProcA(window, message, wParam, lParam);
  }

  // The slot is noted before the manager sees the message; in the other order a final report would
  // show a slot that is already closed.
  void Note(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Counted before the manager is checked, so timers are noted even when the manager has been
    // forgotten.
    if (message == WM_TIMER && wParam == kUpdateCheckTimer) ++timers_;
    if (manager_ == nullptr) return;
    // A report carries the notice in wParam and the slot number in lParam. The number is checked
    // against the slot count before it is used as an index.
    if (message == FetchNotifyMessage && lParam >= 0 && lParam < kDownloadSlotCount) {
      const DownloadSlot& slot = manager_->Slot(static_cast<int>(lParam));
      // While a download runs, the worker can still be adding to the buffer, so its contents are
      // looked at only once a final report has come.
      const bool final = wParam != static_cast<WPARAM>(FetchNotice::Connected) &&
                         wParam != static_cast<WPARAM>(FetchNotice::ChunkArrived);
      notices_.push_back(SeenNotice{
          static_cast<FetchNotice>(wParam), static_cast<int>(lParam), slot.state.load(), slot.noLength,
          final ? slot.buffer.Capacity() : 0, final ? slot.buffer.Received() : 0,
          final && slot.buffer.Data() ? std::string(slot.buffer.Data(), slot.buffer.Received()) : std::string(),
          final ? slot.error : 0, AutoDialIsOn()});
    }
    manager_->HandleWindowMessage(window, message, wParam, lParam);
  }

  DownloadManager* manager_;
  HWND window_ = nullptr;
  std::vector<SeenNotice> notices_;
  int timers_ = 0;
};

std::string EntryName(int index) { return SettingsValueName(0, index); }

// Every test starts without entries 75 and 78 and with automatic dialling
// on, and leaves the registry as it found it.
class UpdateCheckTest : public ::testing::Test {
 protected:
  // The saved-value members are built before this body runs, so they hold the user's own values
  // before the entries are deleted and dialling is switched on. Clearing the log lets each test
  // count only its own requests.
  UpdateCheckTest()
      : latest_(HKEY_CURRENT_USER, SettingsKeyPath(), EntryName(75)),
        done_(HKEY_CURRENT_USER, SettingsKeyPath(), EntryName(78)),
        autoDial_(HKEY_CURRENT_USER, kInternetSettings, kAutoDial),
        log_(WindowsPath(g_logPath)) {
    latest_.Delete();
    done_.Delete();
    WriteRegistryDword(HKEY_CURRENT_USER, kInternetSettings, kAutoDial, 1);
    log_.Clear();
  }

  // A manager whose check fires at once and looks at `path` on the site.
  std::unique_ptr<DownloadManager> FastManager(const std::string& address) {
    auto manager = std::make_unique<DownloadManager>(3.0);
    manager->plan.updateAddress = address;
    // With a spread of 0 the delays are the same on every run, so the fixed waits in the tests can
    // be chosen well above them.
    manager->plan.firstDelay = 10;
    manager->plan.firstDelaySpread = 0;
    manager->plan.retryDelay = 10;
    manager->plan.retryDelaySpread = 0;
    manager->plan.receiveTimeout = 1500;
    manager->plan.isConnected = Online;
    return manager;
  }

  // Schedules the check on the window and answers messages until the
  // download's final report has been handled.
  static bool RunCheck(DownloadManager& manager, NotifyWindow& window, DWORD milliseconds) {
    manager.ScheduleUpdateCheck(window.Window());
    if (!window.PumpUntilFinals(1, milliseconds)) return false;
    // This wait is longer than the shortened retry delay of 10, so after a failed connection a
    // retry may already have begun when RunCheck returns.
    window.PumpFor(50);
    return true;
  }

  // False means that the entry could not be read as text, which includes a missing entry.
  bool Stored(int index, std::string& text) const {
    return ReadRegistryText(HKEY_CURRENT_USER, SettingsKeyPath().c_str(), EntryName(index).c_str(), text);
  }
  // Asks for the number 1 exactly, which is what a finished check writes. The manager is less
  // strict: any existing entry 78 keeps it from checking again.
  bool CheckMarkedDone() const {
    DWORD value = 0;
    return ReadRegistryDword(HKEY_CURRENT_USER, SettingsKeyPath().c_str(), EntryName(78).c_str(), value) && value == 1;
  }

  // The fixture is destroyed after the test's local objects, so these put the registry back after
  // any manager has made its own last change.
  SavedRegistryValue latest_;
  SavedRegistryValue done_;
  SavedRegistryValue autoDial_;
  SiteLog log_;
};

TEST_F(UpdateCheckTest, AFullCheckStoresTheNewestVersionAndMarksTheCheckDone) {
  auto manager = FastManager(SiteAddress("versions.txt"));
  NotifyWindow window(*manager);
  ASSERT_TRUE(RunCheck(*manager, window, 10000));

  const SeenNotice final = window.Finals()[0];
  EXPECT_EQ(final.notice, FetchNotice::Complete);
  EXPECT_EQ(final.state, SlotState::Done);
  EXPECT_FALSE(final.noLength);
  // When the length is announced, the buffer is sized to it, so no room is left over.
  EXPECT_EQ(final.capacity, final.received);
  EXPECT_FALSE(final.autoDialOn) << "automatic dialling is off while the check runs";
  std::string latest;
  ASSERT_TRUE(Stored(75, latest));
  EXPECT_EQ(latest, "v3.5");
  EXPECT_TRUE(CheckMarkedDone());
  EXPECT_EQ(manager->Slot(final.slot).state.load(), SlotState::Free) << "the slot is closed after the report";
  // Comparing the whole list also proves that there was only one request.
  EXPECT_EQ(log_.Lines(), std::vector<std::string>{"GET /versions.txt HTTP/1.1"});

  // The connection and the dialling stay as they are until the object goes.
  EXPECT_TRUE(manager->IsConnectionOpen());
  EXPECT_FALSE(AutoDialIsOn());
  manager.reset();
  EXPECT_TRUE(AutoDialIsOn()) << "the setting is put back at destruction";
}

TEST_F(UpdateCheckTest, NoTimerOnceACheckHasSucceededWhateverTheEntrysValue) {
  struct Mark {
    const char* name;
    DWORD type;
    std::string data;
  };
  // The data is given as raw bytes: four zero bytes make the number 0, and the count of 8 takes in
  // the seven letters and the closing zero that a registry text is stored with.
  const Mark marks[] = {{"the number 0", REG_DWORD, std::string(4, '\0')},
                        {"a longer text", REG_SZ, std::string("checked", 8)},
                        {"no data at all", REG_BINARY, std::string()}};
  for (const Mark& mark : marks) {
    ASSERT_TRUE(WriteRawSettingsValue(EntryName(78).c_str(), mark.type, mark.data.data(),
                                      static_cast<DWORD>(mark.data.size())));
    auto manager = FastManager(SiteAddress("versions.txt"));
    NotifyWindow window(*manager);
    manager->ScheduleUpdateCheck(window.Window());
    // 500 ms is fifty times the first delay of 10, so a timer that had been set would have fired
    // by now.
    window.PumpFor(500);
    EXPECT_EQ(window.TimerCount(), 0) << mark.name;
    EXPECT_TRUE(log_.Lines().empty()) << mark.name;
  }
}

TEST_F(UpdateCheckTest, NoTimerWhenOfflineAtTheStart) {
  auto manager = FastManager(SiteAddress("versions.txt"));
  // Replaces the answer that FastManager put in the plan, and must come before the check is
  // scheduled.
  manager->plan.isConnected = Offline;
  NotifyWindow window(*manager);
  manager->ScheduleUpdateCheck(window.Window());
  window.PumpFor(500);
  EXPECT_EQ(window.TimerCount(), 0);
  EXPECT_TRUE(log_.Lines().empty());
  EXPECT_TRUE(AutoDialIsOn());
}

// The path is relative to the site; the test turns it into an address when it runs.
struct TextCase {
  const char* name;
  const char* path;
  bool stored;         // entries 75 and 78 are written
  const char* latest;  // the stored entry 75
};
DRZ_PRINT_CASE_BY_NAME(TextCase)

class UpdateTextCases : public UpdateCheckTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(UpdateTextCases, StoresWhatTheTextHolds) {
  const TextCase& c = GetParam();
  auto manager = FastManager(SiteAddress(c.path));
  NotifyWindow window(*manager);
  ASSERT_TRUE(RunCheck(*manager, window, 10000));
  // The download itself succeeds in every case, including those whose text is not accepted. What
  // differs is whether the manager then writes the two entries, and it writes both or neither.
  EXPECT_EQ(window.Finals()[0].notice, FetchNotice::Complete);
  std::string latest;
  EXPECT_EQ(Stored(75, latest), c.stored);
  EXPECT_EQ(CheckMarkedDone(), c.stored);
  if (c.stored) {
    EXPECT_EQ(latest, c.latest);
  }
}

// One letter and thirty digits make 31 characters, the longest version text that is stored. The
// case table keeps only a pointer into this string, so it has to live as long as the tests do.
const std::string k31 = "v" + std::string(30, '3');

// A text of 32 characters still counts as a finished check, so both entries are written. A missing
// or overstated content length does not spoil a body that is otherwise good.
INSTANTIATE_TEST_SUITE_P(Texts, UpdateTextCases,
                         ::testing::Values(TextCase{"31 characters stored", "version31.txt", true, k31.c_str()},
                                           TextCase{"32 characters refused", "version32.txt", true, ""},
                                           TextCase{"line feeds only", "lf-only.txt", true, "v3.6"},
                                           TextCase{"no signature", "no-signature.txt", false, ""},
                                           TextCase{"no section", "no-section.txt", false, ""},
                                           TextCase{"no content length", "nolength/versions.txt", true, "v3.5"},
                                           TextCase{"content length longer than the body", "length/600/versions.txt",
                                                    true, "v3.5"}),
                         CaseName<TextCase>);

TEST_F(UpdateCheckTest, WithoutContentLengthTheBufferGrowsFrom4096) {
  auto manager = FastManager(SiteAddress("nolength/large.txt"));
  NotifyWindow window(*manager);
  manager->ScheduleUpdateCheck(window.Window());
  ASSERT_TRUE(window.PumpUntilFinals(1, 10000));
  const SeenNotice final = window.Finals()[0];
  ASSERT_EQ(final.notice, FetchNotice::Complete);
  EXPECT_TRUE(final.noLength);
  EXPECT_EQ(final.received, 10024u);
  EXPECT_GT(final.capacity, 4096u);
  // For 10024 bytes the capacity may be 14120 at most. Growing in steps of 4096 ends at 12288 and
  // passes, while doubling would end at 16384 and fail.
  EXPECT_LE(final.capacity, final.received + 4096u) << "the last growth left a step of room at most";
  std::string latest;
  // The entry is written while the final report is being handled, so messages are answered a
  // little longer before it is read.
  window.PumpFor(50);
  ASSERT_TRUE(Stored(75, latest));
  EXPECT_EQ(latest, "v3.9");
}

// The hardening list: nothing a broken or hostile server sends is stored,
// and each ends the download with a failure report in bounded time.
struct HostileCase {
  const char* name;
  const char* path;
  // Going over the size limit is reported with the same notice as a failed allocation, which is
  // why the cases below all expect OutOfMemory.
  FetchNotice expected;
};
DRZ_PRINT_CASE_BY_NAME(HostileCase)

class HostileServerCases : public UpdateCheckTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileServerCases, FailTheSlotAndStoreNothing) {
  const HostileCase& c = GetParam();
  auto manager = FastManager(SiteAddress(c.path));
  NotifyWindow window(*manager);
  ASSERT_TRUE(RunCheck(*manager, window, 15000));
  const SeenNotice final = window.Finals()[0];
  EXPECT_EQ(final.notice, c.expected);
  EXPECT_EQ(final.state, SlotState::Failed);
  EXPECT_LE(final.received, kDownloadSizeLimit);
  // Asks for existence, not for a readable text, so a value of any type left in the entry would
  // fail the test.
  EXPECT_FALSE(RegistryValueExists(HKEY_CURRENT_USER, SettingsKeyPath().c_str(), EntryName(75).c_str()));
  EXPECT_FALSE(CheckMarkedDone());
  // A failed read ends the check for this run: connection closed, dialling back.
  EXPECT_FALSE(manager->IsConnectionOpen());
  EXPECT_TRUE(AutoDialIsOn());
}

// The two bad lengths probe the number's limits: 4000000000 does not fit a signed 32-bit integer,
// and -5 taken as unsigned would be 4294967291. The endless body has no end to wait for, so only
// the size limit can stop it.
INSTANTIATE_TEST_SUITE_P(
    Hardening, HostileServerCases,
    ::testing::Values(HostileCase{"body beyond the limit", "oversize.txt", FetchNotice::OutOfMemory},
                      HostileCase{"body beyond the limit without length", "nolength/oversize.txt",
                                  FetchNotice::OutOfMemory},
                      HostileCase{"endless body", "endless", FetchNotice::OutOfMemory},
                      HostileCase{"huge content length", "length/4000000000/versions.txt", FetchNotice::OutOfMemory},
                      HostileCase{"negative content length", "length/-5/versions.txt", FetchNotice::OutOfMemory}),
    CaseName<HostileCase>);

// Redirects are followed five times at most, each only to the scheme the
// address began with; the site's log counts the requests each one cost.
struct RedirectCase {
  const char* name;
  const char* path;
  FetchNotice expected;
  // Counts the first request as well as each redirect that was followed.
  std::size_t requests;
};
DRZ_PRINT_CASE_BY_NAME(RedirectCase)

class RedirectCases : public UpdateCheckTest, public ::testing::WithParamInterface<RedirectCase> {};

TEST_P(RedirectCases, AreFollowedFiveTimesAtMostAndOnlyToTheSameScheme) {
  const RedirectCase& c = GetParam();
  auto manager = FastManager(SiteAddress(c.path));
  // A failed open is normally tried again, and with the short delay those attempts would add to
  // the request count. Ten minutes puts the retry far beyond the end of the test.
  manager->plan.retryDelay = 600000;  // the one attempt only
  NotifyWindow window(*manager);
  ASSERT_TRUE(RunCheck(*manager, window, 15000));
  const SeenNotice final = window.Finals()[0];
  EXPECT_EQ(final.notice, c.expected);
  if (c.expected == FetchNotice::OpenFailed) {
    EXPECT_EQ(final.error, static_cast<DWORD>(ERROR_HTTP_REDIRECT_FAILED));
  }
  EXPECT_EQ(CheckMarkedDone(), c.expected == FetchNotice::Complete);
  // Gives a request too many the time to reach the log before the lines are counted.
  window.PumpFor(500);
  EXPECT_EQ(log_.Lines().size(), c.requests);
}

// Five hops cost the first request and five more, so 6. Six hops and the loop also stop at 6,
// because the sixth redirect is not followed. A change of scheme is refused before anything is
// requested again, leaving 1.
INSTANTIATE_TEST_SUITE_P(
    Redirects, RedirectCases,
    ::testing::Values(RedirectCase{"five", "hops/5/versions.txt", FetchNotice::Complete, 6},
                      RedirectCase{"six", "hops/6/versions.txt", FetchNotice::OpenFailed, 6},
                      RedirectCase{"to itself without end", "loop", FetchNotice::OpenFailed, 6},
                      RedirectCase{"to https", "scheme/https/versions.txt", FetchNotice::OpenFailed, 1},
                      RedirectCase{"to ftp", "scheme/ftp/versions.txt", FetchNotice::OpenFailed, 1}),
    CaseName<RedirectCase>);

TEST_F(UpdateCheckTest, AFailedConnectionIsTriedThreeTimesInAll) {
  auto manager = FastManager(RefusingAddress());
  NotifyWindow window(*manager);
  manager->ScheduleUpdateCheck(window.Window());
  ASSERT_TRUE(window.PumpUntilFinals(3, 20000));
  // Long enough for a fourth attempt to show itself, since retries start after a delay of 10.
  window.PumpFor(500);
  ASSERT_EQ(window.Finals().size(), 3u) << "no fourth attempt";
  for (const SeenNotice& n : window.Finals()) {
    EXPECT_EQ(n.notice, FetchNotice::OpenFailed);
    EXPECT_NE(n.error, 0u);
  }
  // Each attempt, the first included, starts from a timer of its own.
  EXPECT_EQ(window.TimerCount(), 3);
  EXPECT_EQ(manager->RetriesLeft(), 0);
  EXPECT_TRUE(AutoDialIsOn()) << "dialling is put back after each failure";
}

TEST_F(UpdateCheckTest, ARetryAfterAFailedConnectionCanSucceed) {
  auto manager = FastManager(RefusingAddress());
  NotifyWindow window(*manager);
  manager->ScheduleUpdateCheck(window.Window());
  ASSERT_TRUE(window.PumpUntilFinals(1, 10000));
  // The address is taken from the plan at each attempt, so the retry goes to the site and not to
  // the refusing port.
  manager->plan.updateAddress = SiteAddress("versions.txt");
  ASSERT_TRUE(window.PumpUntilFinals(2, 10000));
  window.PumpFor(50);
  EXPECT_EQ(window.Finals()[1].notice, FetchNotice::Complete);
  std::string latest;
  ASSERT_TRUE(Stored(75, latest));
  EXPECT_EQ(latest, "v3.5");
  // The count drops once for each failure: the single failure here leaves 2, the three in the test
  // before leave 0, and the success uses up none.
  EXPECT_EQ(manager->RetriesLeft(), 2);
}

// Closing the request handle ends a read at once on Windows; Wine lets a
// read of a stalled body wait on. Either way the saver's end waits no longer
// than the cancel wait.
TEST_F(UpdateCheckTest, EndingWhileTheWorkerReadsCancelsIt) {
  auto manager = FastManager(SiteAddress("stall/versions.txt"));
  manager->plan.cancelWait = 2000;
  NotifyWindow window(*manager);
  manager->ScheduleUpdateCheck(window.Window());
  // The first report of any kind is enough, since it names the slot in use.
  ASSERT_TRUE(window.PumpUntil([&] { return !window.Notices().empty(); }, 10000));
  const int slot = window.Notices()[0].slot;
  window.PumpFor(200);  // the worker now waits in a read
  EXPECT_EQ(manager->Slot(slot).state.load(), SlotState::Reading);
  window.ForgetManager();
  const DWORD start = GetTickCount();
  manager.reset();
  // The limit is the cancel wait of 2000 ms plus as much again for slow machines.
  EXPECT_LT(GetTickCount() - start, 4000u) << "the read was cut short, not waited out";
  EXPECT_TRUE(AutoDialIsOn());
}

TEST_F(UpdateCheckTest, CloseDownloadFreesASlotAndRefusesAFreeOne) {
  DownloadManager manager(3.0);
  EXPECT_FALSE(manager.CloseDownload(0)) << "no connection yet";
  // Without an open connection no slot is taken and the result is -1, so the first download after
  // OpenConnection still gets slot 0.
  EXPECT_EQ(manager.StartDownload(nullptr, FetchNotifyMessage, SiteAddress("versions.txt").c_str(), false), -1);
  ASSERT_TRUE(manager.OpenConnection("test"));
  const int slot = manager.StartDownload(nullptr, FetchNotifyMessage, SiteAddress("stall/versions.txt").c_str(), false);
  ASSERT_EQ(slot, 0);
  EXPECT_EQ(manager.Slot(slot).openFlags,
            static_cast<DWORD>(INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_PRAGMA_NOCACHE));
  // The last argument allows cached copies, so none of the flags that force a fresh fetch are set.
  // Slot 0 is still busy with the stalled download, so this one gets slot 1.
  const int cached = manager.StartDownload(nullptr, FetchNotifyMessage, SiteAddress("versions.txt").c_str(), true);
  EXPECT_EQ(cached, 1);
  EXPECT_EQ(manager.Slot(cached).openFlags, 0u);
  EXPECT_TRUE(manager.CloseDownload(slot));
  EXPECT_EQ(manager.Slot(slot).state.load(), SlotState::Free);
  // The slot is already free, so a second close has nothing to end and is refused.
  EXPECT_FALSE(manager.CloseDownload(slot));
  // Slot 0 is free again by now and the connection is open, so the refusal can only come from the
  // length of the address.
  EXPECT_EQ(manager.StartDownload(nullptr, FetchNotifyMessage, std::string(1024, 'a').c_str(), false), -1)
      << "an address that does not fit the slot";
}

TEST_F(UpdateCheckTest, SixteenSlotsAtMost) {
  DownloadManager manager(3.0);
  // All the downloads below stall and have to be cancelled at the end, so the cancel wait is
  // shortened.
  manager.plan.cancelWait = 500;
  ASSERT_TRUE(manager.OpenConnection("test"));
  for (int i = 0; i < kDownloadSlotCount; ++i) {
    // Stalled downloads keep their slots taken, and each new one must get the next number. The
    // request after the loop then finds no free slot.
    EXPECT_EQ(manager.StartDownload(nullptr, FetchNotifyMessage, SiteAddress("stall/versions.txt").c_str(), false), i);
  }
  EXPECT_EQ(manager.StartDownload(nullptr, FetchNotifyMessage, SiteAddress("versions.txt").c_str(), false), -1);
  manager.CloseAll();
  EXPECT_FALSE(manager.IsConnectionOpen());
}

TEST_F(UpdateCheckTest, AMissingAutoDialValueIsNeitherSwitchedNorRestored) {
  // The constructor has just set this value to 1, so it is removed again here. The user's original
  // was saved before that and still comes back at the end.
  autoDial_.Delete();
  {
    // The inner scope destroys the manager before the last check, so anything it puts back at
    // destruction would be seen.
    auto manager = FastManager(SiteAddress("versions.txt"));
    NotifyWindow window(*manager);
    manager->ScheduleUpdateCheck(window.Window());
    ASSERT_TRUE(window.PumpUntilFinals(1, 10000));
    EXPECT_FALSE(RegistryValueExists(HKEY_CURRENT_USER, kInternetSettings, kAutoDial));
  }
  EXPECT_FALSE(RegistryValueExists(HKEY_CURRENT_USER, kInternetSettings, kAutoDial));
}

TEST_F(UpdateCheckTest, DialingOffAtTheStartStaysOff) {
  // Has to be written before the manager is made, because the manager reads the setting when it is
  // constructed.
  WriteRegistryDword(HKEY_CURRENT_USER, kInternetSettings, kAutoDial, 0);
  {
    auto manager = FastManager(SiteAddress("versions.txt"));
    NotifyWindow window(*manager);
    manager->ScheduleUpdateCheck(window.Window());
    ASSERT_TRUE(window.PumpUntilFinals(1, 10000));
  }
  EXPECT_FALSE(AutoDialIsOn());
}

TEST_F(UpdateCheckTest, ASettingChangedWhileNoCheckRanIsKept) {
  {
    // No check is scheduled, so the manager has switched nothing. Its destructor must not write
    // back the 1 it read and so undo the change made on the next line.
    DownloadManager manager(3.0);  // reads the setting as on
    WriteRegistryDword(HKEY_CURRENT_USER, kInternetSettings, kAutoDial, 0);
  }
  EXPECT_FALSE(AutoDialIsOn()) << "only a setting the check switched is put back";
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // GoogleTest has already taken its own flags out of the arguments, so only the program's name,
  // the port and the log path are counted. The result 2 tells a wrong call apart from failed
  // tests, which give 1.
  if (argc < 3) {
    std::fprintf(stderr, "usage: update_check_test PORT LOG (run through tests/support/site/loopback_site.py)\n");
    return 2;
  }
  // Both values must be in place before the tests run, because the fixture opens the log in its
  // constructor and the addresses contain the port.
  g_port = std::atoi(argv[1]);
  g_logPath = argv[2];
  return RUN_ALL_TESTS();
}
