// The real drizsave.scr under Wine: the full-screen window and the inputs
// that end it (real X input through xdotool), the single full-screen
// instance, the preview inside a window of this program, and the fade-in,
// with the options set in the Wine registry's settings key.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "COMMON/EncodedText.h"
#include "COMMON/RegistryKey.h"
#include "config/SettingsStore.h"
#include "saver/SaverTexts.h"

namespace {

struct TestPaths {
  std::string saver;        // Windows path of drizsave.scr
  std::string xinput;       // Windows path of xinput.sh
  std::string workLinux;    // a folder for marker files, as Linux path...
  std::string workWindows;  // ...and as Windows path
};
TestPaths g_paths;

// Linux paths reach Wine programs through drive Z:, which maps to /.
std::string WindowsPath(std::string path) {
  if (!path.empty() && path[0] == '/') path = "Z:" + path;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

// Answers this thread's window messages for the given time. A preview child
// in another process needs its parent's thread to answer while it is created.
void PumpFor(DWORD milliseconds) {
  const DWORD start = GetTickCount();
  for (;;) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    const DWORD elapsed = GetTickCount() - start;
    if (elapsed >= milliseconds) return;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - elapsed, QS_ALLINPUT);
  }
}

// Runs xdotool with the given arguments on the test display and waits until
// it is done. Wine starts Linux programs but gives no handle to wait on, so
// the helper script leaves a marker file with xdotool's exit code.
bool XInput(const std::string& arguments) {
  static int count = 0;
  const std::string name = "xinput-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++count);
  const std::string marker = g_paths.workWindows + "\\" + name;
  DeleteFileA(marker.c_str());
  std::string commandLine = g_paths.xinput + " " + g_paths.workLinux + "/" + name + " " + arguments;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process);
  if (process.hThread) CloseHandle(process.hThread);
  if (process.hProcess) CloseHandle(process.hProcess);
  for (int i = 0; i < 500; ++i) {
    FILE* file = std::fopen(marker.c_str(), "r");
    if (file) {
      int code = -1;
      const int read = std::fscanf(file, "%d", &code);
      std::fclose(file);
      DeleteFileA(marker.c_str());
      return read == 1 && code == 0;
    }
    PumpFor(10);
  }
  ADD_FAILURE() << "xdotool " << arguments << " did not finish";
  return false;
}

std::string SaverClassName() { return EncodedText(SaverTexts::WindowClassName()).Text(); }

struct WindowSearch {
  DWORD processId;
  std::string className;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectSaverWindow(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<WindowSearch*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char className[256] = {};
  GetClassNameA(window, className, sizeof className);
  if (owner == search->processId && search->className == className && IsWindowVisible(window)) {
    search->found.push_back(window);
  }
  return TRUE;
}

// The drizsave process of one test; ended by force if the test leaves it running.
class SaverProcess {
 public:
  explicit SaverProcess(const std::string& arguments) {
    std::string commandLine = "\"" + g_paths.saver + "\" " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process_)) {
      ADD_FAILURE() << "CreateProcess failed: " << GetLastError();
      process_ = PROCESS_INFORMATION{};
    }
  }
  ~SaverProcess() {
    if (process_.hProcess == nullptr) return;
    if (IsRunning()) {
      TerminateProcess(process_.hProcess, 1);
      WaitForSingleObject(process_.hProcess, 5000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  SaverProcess(const SaverProcess&) = delete;
  SaverProcess& operator=(const SaverProcess&) = delete;

  bool IsRunning() const {
    return process_.hProcess != nullptr && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
  }

  // Waits for the end of the process, answering this thread's messages.
  bool WaitForExit(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    while (IsRunning()) {
      const DWORD elapsed = GetTickCount() - start;
      if (elapsed >= milliseconds) return false;
      MsgWaitForMultipleObjects(1, &process_.hProcess, FALSE, milliseconds - elapsed, QS_ALLINPUT);
      PumpFor(0);
    }
    return process_.hProcess != nullptr;
  }

  DWORD ExitCode() const {
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
  }

  // The visible saver windows of the process: top-level, or children of parent.
  std::vector<HWND> Windows(HWND parent = nullptr) const {
    WindowSearch search{process_.dwProcessId, SaverClassName(), {}};
    if (parent) {
      EnumChildWindows(parent, CollectSaverWindow, reinterpret_cast<LPARAM>(&search));
    } else {
      EnumWindows(CollectSaverWindow, reinterpret_cast<LPARAM>(&search));
    }
    return search.found;
  }

  // The first visible saver window, waiting up to the given time.
  HWND WaitForWindow(DWORD milliseconds, HWND parent = nullptr) const {
    const DWORD start = GetTickCount();
    do {
      const std::vector<HWND> windows = Windows(parent);
      if (!windows.empty()) return windows.front();
      PumpFor(20);
    } while (GetTickCount() - start < milliseconds);
    return nullptr;
  }

  // True when the process still runs and its window still shows after a
  // while: a saver that was told to end hides its window first.
  bool KeepsRunning(HWND window, DWORD milliseconds = 600) const {
    PumpFor(milliseconds);
    return IsRunning() && IsWindowVisible(window);
  }

 private:
  PROCESS_INFORMATION process_{};
};

constexpr DWORD kStartMs = 10000;  // a first Wine start on a loaded machine can be slow
constexpr DWORD kExitMs = 6000;

// General options in the settings key for the time of one test; whatever
// was stored before is put back afterwards. Values not named stay as stored,
// so every test names the options it relies on.
class ScopedSettings {
 public:
  ScopedSettings(std::initializer_list<std::pair<int, std::int32_t>> values) {
    const RegistryKey key = Key();
    for (const auto& [index, value] : values) {
      Saved saved{index, ValueName(index), false, 0, {}};
      DWORD size = sizeof saved.data;
      saved.existed = RegQueryValueExA(key.Get(), saved.name.c_str(), nullptr, &saved.type, saved.data, &size) ==
                      ERROR_SUCCESS;
      saved.size = size;
      saved_.push_back(saved);
      std::int32_t stored = value;
      EXPECT_TRUE(ExchangeValue(true, key.Get(), 0, index, &stored, nullptr, nullptr, 0));
    }
  }
  ~ScopedSettings() {
    const RegistryKey key = Key();
    for (const Saved& saved : saved_) {
      if (saved.existed) {
        RegSetValueExA(key.Get(), saved.name.c_str(), 0, saved.type, saved.data, saved.size);
      } else {
        RegDeleteValueA(key.Get(), saved.name.c_str());
      }
    }
  }
  ScopedSettings(const ScopedSettings&) = delete;
  ScopedSettings& operator=(const ScopedSettings&) = delete;

 private:
  struct Saved {
    int index;
    std::string name;
    bool existed;
    DWORD type;
    BYTE data[512];
    DWORD size = 0;
  };

  static RegistryKey Key() {
    return RegistryKey::Create(HKEY_CURRENT_USER, SettingsKeyPath().c_str(), KEY_READ | KEY_WRITE);
  }
  static std::string ValueName(int index) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d_%03d", 0, index);
    return name;
  }

  std::vector<Saved> saved_;
};

// The options that change what ends a run or how its window opens.
constexpr int kUseDisplayMode = 7;
constexpr int kFadeOnOpen = 14;
constexpr int kEscapeOnly = 15;

ScopedSettings PlainRun() { return ScopedSettings{{kUseDisplayMode, 0}, {kFadeOnOpen, 0}, {kEscapeOnly, 0}}; }

void ExpectEndsSoon(SaverProcess& saver) {
  EXPECT_TRUE(saver.WaitForExit(kExitMs)) << "the saver did not end";
  EXPECT_EQ(saver.ExitCode(), 0u);
}

TEST(SaverRun, FullScreenWindowCoversTheScreenOnTopAndEndsOnAKey) {
  const ScopedSettings settings = PlainRun();
  SaverProcess saver("/s");
  const HWND window = saver.WaitForWindow(kStartMs);
  ASSERT_NE(window, nullptr);
  RECT rect{};
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);
  EXPECT_EQ(rect.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(rect.bottom, GetSystemMetrics(SM_CYSCREEN));
  const auto exStyle = static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE));
  EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
  EXPECT_FALSE(exStyle & WS_EX_LAYERED);
  EXPECT_TRUE(static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)) & WS_POPUP);
  EXPECT_EQ(GetForegroundWindow(), window);
  // The pointer is over the saver, which shows no cursor.
  ASSERT_TRUE(XInput("mousemove 300 300"));
  PumpFor(300);
  CURSORINFO cursor{};
  cursor.cbSize = sizeof cursor;
  ASSERT_TRUE(GetCursorInfo(&cursor));
  EXPECT_EQ(cursor.hCursor, nullptr);
  EXPECT_TRUE(saver.KeepsRunning(window, 100));
  ASSERT_TRUE(XInput("key a"));
  ExpectEndsSoon(saver);
}

TEST(SaverRun, EndsOnAMouseClick) {
  const ScopedSettings settings = PlainRun();
  SaverProcess saver("/s");
  ASSERT_NE(saver.WaitForWindow(kStartMs), nullptr);
  ASSERT_TRUE(XInput("click 1"));
  ExpectEndsSoon(saver);
}

// The saver counts every mouse-move message with a changed position, and the
// window reports the pointer's position once when it appears under it; that
// is the first. So four moves of the pointer are tolerated and the fifth,
// the sixth changed position, ends the saver.
TEST(SaverRun, EndsOnTheSixthChangedMousePosition) {
  const ScopedSettings settings = PlainRun();
  ASSERT_TRUE(XInput("mousemove 500 400"));
  SaverProcess saver("/s");
  const HWND window = saver.WaitForWindow(kStartMs);
  ASSERT_NE(window, nullptr);
  PumpFor(300);
  for (int move = 1; move <= 4; ++move) {
    ASSERT_TRUE(XInput("mousemove " + std::to_string(500 + 7 * move) + " 400"));
    ASSERT_TRUE(saver.KeepsRunning(window, 300)) << "ended at move " << move;
  }
  ASSERT_TRUE(XInput("mousemove 540 400"));
  ExpectEndsSoon(saver);
}

LRESULT CALLBACK PlainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

// A top-level window of this program: the preview's parent, or a window to
// switch to.
class TestWindow {
 public:
  TestWindow(int width, int height, DWORD exStyle = 0) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = PlainWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);
    window_ = CreateWindowExA(exStyle, kClassName, "saver test window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 80,
                              width, height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    PumpFor(100);
  }
  ~TestWindow() {
    if (IsWindow(window_)) DestroyWindow(window_);
    UnregisterClassA(kClassName, GetModuleHandleA(nullptr));
  }
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;
  HWND Get() const { return window_; }

 private:
  static constexpr const char* kClassName = "SaverRunTestWindow";
  HWND window_;
};

TEST(SaverRun, EndsWhenAnotherWindowIsActivated) {
  const ScopedSettings settings = PlainRun();
  SaverProcess saver("/s");
  const HWND window = saver.WaitForWindow(kStartMs);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(saver.KeepsRunning(window, 300));
  const TestWindow other(200, 150);
  SetForegroundWindow(other.Get());
  ExpectEndsSoon(saver);
}

// With escapeOnly only the release of Escape ends the saver: movement,
// clicks, other keys and pressing Escape do not.
TEST(SaverRun, EscapeOnlyEndsOnTheEscapeReleaseAlone) {
  const ScopedSettings settings{{kUseDisplayMode, 0}, {kFadeOnOpen, 0}, {kEscapeOnly, 1}};
  ASSERT_TRUE(XInput("mousemove 200 200"));
  SaverProcess saver("/s");
  const HWND window = saver.WaitForWindow(kStartMs);
  ASSERT_NE(window, nullptr);
  PumpFor(300);
  std::string moves;
  for (int move = 1; move <= 8; ++move) moves += "mousemove " + std::to_string(200 + 9 * move) + " 210 ";
  ASSERT_TRUE(XInput(moves));
  ASSERT_TRUE(XInput("click 1 click 3 key a key Return"));
  ASSERT_TRUE(XInput("keydown Escape"));
  ASSERT_TRUE(saver.KeepsRunning(window));
  ASSERT_TRUE(XInput("keyup Escape"));
  ExpectEndsSoon(saver);
}

// A second full-screen start brings the running saver to the front and ends.
TEST(SaverRun, SecondFullScreenStartEndsAndLeavesTheFirst) {
  const ScopedSettings settings = PlainRun();
  SaverProcess first("/s");
  const HWND window = first.WaitForWindow(kStartMs);
  ASSERT_NE(window, nullptr);
  SaverProcess second("/s");
  EXPECT_TRUE(second.WaitForExit(kStartMs)) << "the second saver kept running";
  EXPECT_EQ(second.ExitCode(), 0u);
  EXPECT_TRUE(second.Windows().empty());
  EXPECT_TRUE(first.KeepsRunning(window, 300));
  EXPECT_EQ(GetForegroundWindow(), window);
  ASSERT_TRUE(XInput("key a"));
  ExpectEndsSoon(first);
}

// The preview is a child filling this program's window; keys and clicks do
// not end it, the end of its parent does.
TEST(SaverRun, PreviewDrawsInsideItsParentUntilTheParentGoes) {
  const ScopedSettings settings{{kUseDisplayMode, 0}, {kFadeOnOpen, 1}, {kEscapeOnly, 0}};
  TestWindow parent(400, 300);
  ASSERT_NE(parent.Get(), nullptr);
  SaverProcess saver("/p " + std::to_string(reinterpret_cast<UINT_PTR>(parent.Get())));
  const HWND child = saver.WaitForWindow(kStartMs, parent.Get());
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(GetParent(child), parent.Get());
  EXPECT_TRUE(static_cast<DWORD>(GetWindowLongA(child, GWL_STYLE)) & WS_CHILD);
  EXPECT_FALSE(static_cast<DWORD>(GetWindowLongA(child, GWL_EXSTYLE)) & (WS_EX_LAYERED | WS_EX_TOPMOST));
  RECT client{};
  GetClientRect(parent.Get(), &client);
  MapWindowPoints(parent.Get(), nullptr, reinterpret_cast<POINT*>(&client), 2);
  RECT childRect{};
  GetWindowRect(child, &childRect);
  EXPECT_TRUE(EqualRect(&client, &childRect)) << "child " << childRect.left << "," << childRect.top << " "
                                              << childRect.right << "," << childRect.bottom;

  const int x = (client.left + client.right) / 2;
  const int y = (client.top + client.bottom) / 2;
  ASSERT_TRUE(XInput("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1 click 3"));
  std::string moves;
  for (int move = 1; move <= 8; ++move) moves += "mousemove " + std::to_string(x + 5 * move) + " " + std::to_string(y) + " ";
  ASSERT_TRUE(XInput(moves + "key a key Escape"));
  ASSERT_TRUE(saver.KeepsRunning(child));

  DestroyWindow(parent.Get());
  ExpectEndsSoon(saver);
}

// The opacity of a layered window; false once the window is no longer layered.
bool ReadLayeredAlpha(HWND window, BYTE& alpha) {
  COLORREF key = 0;
  DWORD flags = 0;
  return GetLayeredWindowAttributes(window, &key, &alpha, &flags) && (flags & LWA_ALPHA);
}

// fadeOnOpen: the layered window becomes opaque over about 4.25 s, then a
// plain window takes its place and the run goes on.
TEST(SaverRun, FadeInEndsInAPlainWindowWithoutEndingTheRun) {
  const ScopedSettings settings{{kUseDisplayMode, 0}, {kFadeOnOpen, 1}, {kEscapeOnly, 0}};
  SaverProcess saver("/s");
  const HWND layered = saver.WaitForWindow(kStartMs);
  ASSERT_NE(layered, nullptr);
  const DWORD shown = GetTickCount();
  EXPECT_TRUE(static_cast<DWORD>(GetWindowLongA(layered, GWL_EXSTYLE)) & WS_EX_LAYERED);
  BYTE firstAlpha = 255;
  EXPECT_TRUE(ReadLayeredAlpha(layered, firstAlpha));
  EXPECT_LT(firstAlpha, 128);

  HWND plain = nullptr;
  DWORD replacedAfter = 0;
  std::vector<BYTE> alphas;
  while (plain == nullptr && GetTickCount() - shown < 9000 && saver.IsRunning()) {
    BYTE alpha = 0;
    if (ReadLayeredAlpha(layered, alpha)) alphas.push_back(alpha);
    for (const HWND window : saver.Windows()) {
      if (window != layered && !(static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)) & WS_EX_LAYERED)) {
        plain = window;
        replacedAfter = GetTickCount() - shown;
      }
    }
    PumpFor(50);
  }
  ASSERT_NE(plain, nullptr) << "no plain window replaced the layered one";
  // The opacity only grows, through the values in between.
  bool inBetween = false;
  for (std::size_t i = 0; i < alphas.size(); ++i) {
    if (i > 0) {
      EXPECT_GE(alphas[i], alphas[i - 1]) << "sample " << i;
    }
    if (alphas[i] > 60 && alphas[i] < 200) inBetween = true;
  }
  EXPECT_TRUE(inBetween);
  EXPECT_GT(replacedAfter, 3000u);
  EXPECT_LT(replacedAfter, 7000u);
  EXPECT_TRUE(static_cast<DWORD>(GetWindowLongA(plain, GWL_EXSTYLE)) & WS_EX_TOPMOST);
  RECT rect{};
  GetWindowRect(plain, &rect);
  EXPECT_EQ(rect.right - rect.left, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(rect.bottom - rect.top, GetSystemMetrics(SM_CYSCREEN));

  // The old window goes and the saver runs on in the new one.
  const DWORD start = GetTickCount();
  while (IsWindow(layered) && GetTickCount() - start < kExitMs) PumpFor(50);
  EXPECT_FALSE(IsWindow(layered));
  ASSERT_TRUE(saver.KeepsRunning(plain, 500));
  ASSERT_TRUE(XInput("key a"));
  ExpectEndsSoon(saver);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <drizsave.scr> <xinput.sh> <work folder>  (Linux paths)\n", argv[0]);
    return 2;
  }
  g_paths.saver = WindowsPath(argv[1]);
  g_paths.xinput = WindowsPath(argv[2]);
  g_paths.workLinux = argv[3];
  g_paths.workWindows = WindowsPath(argv[3]);
  CreateDirectoryA(g_paths.workWindows.c_str(), nullptr);
  return RUN_ALL_TESTS();
}
