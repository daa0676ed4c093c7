// The real screen saver, in its test build (loopback site, check after six
// to seven seconds instead of minutes, later than the fade-in ends), run full
// screen under Wine: it fetches the update text that tools/updatesite wrote,
// stores the newest version and marks the check done, and puts the
// automatic-dial setting back when it ends. Arguments: the saver, the site's
// log and its routes file, through which a test points the saver's fixed
// update address at another of the site's answers.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "config/GeneralOptionTable.h"
#include "config/SettingsStore.h"
#include "config/ValueName.h"
#include "effect/EffectOptionTable.h"
#include "support/OptionRowNamed.h"
#include "support/win/DriverInput.h"
#include "support/win/SavedRegistryValue.h"
#include "support/win/SaverProcess.h"
#include "support/win/ScopedSettings.h"
#include "support/win/SiteLog.h"

namespace {

std::string g_saver;
std::string g_logPath;
std::string g_routesPath;

constexpr const char* kInternetSettings = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
constexpr const char* kAutoDial = "EnableAutodial";

// Effect options (integers), named by their fields, in the settings key for
// the time of one test.
class ScopedEffectSettings {
 public:
  ScopedEffectSettings(std::initializer_list<std::pair<const char*, DWORD>> values) {
    for (const auto& [field, value] : values) {
      const std::string name =
          SettingsValueName(0, kFirstEffectEntry + OptionRowNamed(EffectOptionTable(), field)->entry);
      saved_.push_back(std::make_unique<SavedRegistryValue>(HKEY_CURRENT_USER, SettingsKeyPath(), name));
      WriteRegistryDword(HKEY_CURRENT_USER, SettingsKeyPath().c_str(), name.c_str(), value);
    }
  }

 private:
  std::vector<std::unique_ptr<SavedRegistryValue>> saved_;
};

// The share of a grid of points across the screen that show the colour.
double ScreenShareOf(COLORREF color) {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  const HDC screen = GetDC(nullptr);
  int hits = 0;
  constexpr int kSteps = 8;
  for (int i = 1; i <= kSteps; ++i) {
    for (int j = 1; j <= kSteps; ++j) {
      if (GetPixel(screen, width * i / (kSteps + 1), height * j / (kSteps + 1)) == color) ++hits;
    }
  }
  ReleaseDC(nullptr, screen);
  return static_cast<double>(hits) / (kSteps * kSteps);
}

// Every test starts without entries 75 and 78 and with an empty site log,
// and leaves the registry as it found it.
class SaverUpdateCheck : public ::testing::Test {
 protected:
  SaverUpdateCheck()
      : latest_(HKEY_CURRENT_USER, key_, SettingsValueName(0, 75)),
        done_(HKEY_CURRENT_USER, key_, SettingsValueName(0, 78)),
        autoDial_(HKEY_CURRENT_USER, kInternetSettings, kAutoDial),
        log_(WindowsPath(g_logPath)) {
    latest_.Delete();
    done_.Delete();
    log_.Clear();
  }

  const std::string key_ = SettingsKeyPath();
  SavedRegistryValue latest_;
  SavedRegistryValue done_;
  SavedRegistryValue autoDial_;
  SiteLog log_;
};

TEST_F(SaverUpdateCheck, AnExitInputEndsTheSaverAtOnceWhileTheDownloadStalls) {
  const SiteRoute stalled(g_routesPath, "/drizzlet-versions.txt", "/stall/drizzlet-versions.txt");
  // A plain backdrop of a colour nothing else on the display shows: the
  // saver is on the screen while most of the screen shows it.
  constexpr COLORREF kBackdrop = RGB(200, 0, 200);
  const ScopedSettings settings{{"useDisplayMode", 0}, {"fadeOnOpen", 0}, {"escapeOnly", 0}};
  const ScopedEffectSettings effect{
      {"backgroundColor", kBackdrop}, {"density", 0}, {"backgroundNoise", 0}, {"backgroundLines", 0}};

  const SaverProcess saver(g_saver, "/s");
  ASSERT_TRUE(saver.IsRunning());
  for (int i = 0; i < 200 && log_.Lines().empty(); ++i) Sleep(100);
  ASSERT_EQ(log_.Lines(), std::vector<std::string>{"GET /drizzlet-versions.txt HTTP/1.1"});
  Sleep(500);  // the worker now waits in a read that the site leaves hanging
  const HWND window = saver.WaitForWindow(0);
  ASSERT_NE(window, nullptr);
  ASSERT_GT(ScreenShareOf(kBackdrop), 0.5) << "the saver shows";

  // Windows shows the user's desktop again only when the saver's process
  // has ended, not when its window goes: both count.
  PostMessageA(window, WM_KEYDOWN, VK_SPACE, 0);
  const DWORD start = GetTickCount();
  while (ScreenShareOf(kBackdrop) > 0.5 && GetTickCount() - start < 10000) Sleep(10);
  const DWORD offScreen = GetTickCount() - start;
  ASSERT_TRUE(saver.WaitForExit(10000));
  const DWORD ended = GetTickCount() - start;
  // Well under a second when nothing holds the saver back; the bound leaves
  // room for a loaded machine but not for a wait for the stalled download.
  EXPECT_LT(offScreen, 1500u) << "the saver stayed on the screen after the exit input";
  EXPECT_LT(ended, 1500u) << "the saver's process outlived the exit input";
}

TEST_F(SaverUpdateCheck, AFullScreenRunStoresTheNewestVersionOnce) {
  WriteRegistryDword(HKEY_CURRENT_USER, kInternetSettings, kAutoDial, 1);

  {
    // Faded in: the check's timer, due after the fade, must follow the
    // window that replaces the faded one.
    const ScopedSettings settings{{"useDisplayMode", 0}, {"fadeOnOpen", 1}, {"escapeOnly", 0}};
    const SaverProcess saver(g_saver, "/s");
    ASSERT_TRUE(saver.IsRunning());
    DWORD checkDone = 0;
    for (int i = 0;
         i < 200 && !ReadRegistryDword(HKEY_CURRENT_USER, key_.c_str(), SettingsValueName(0, 78).c_str(), checkDone);
         ++i) {
      Sleep(100);
    }
    EXPECT_EQ(checkDone, 1u) << "the check ran within 20 seconds";
    DWORD dialling = 1;
    ReadRegistryDword(HKEY_CURRENT_USER, kInternetSettings, kAutoDial, dialling);
    EXPECT_EQ(dialling, 0u) << "automatic dialling is off while the saver runs after the check";

    const HWND window = saver.WaitForWindow(0);
    ASSERT_NE(window, nullptr) << "the saver still runs";
    PostMessageA(window, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_TRUE(saver.WaitForExit(10000));
  }
  std::string text;
  ASSERT_TRUE(ReadRegistryText(HKEY_CURRENT_USER, key_.c_str(), SettingsValueName(0, 75).c_str(), text));
  EXPECT_EQ(text, "v3.1");
  EXPECT_EQ(log_.Lines(), std::vector<std::string>{"GET /drizzlet-versions.txt HTTP/1.1"});
  DWORD dialling = 0;
  ASSERT_TRUE(ReadRegistryDword(HKEY_CURRENT_USER, kInternetSettings, kAutoDial, dialling));
  EXPECT_EQ(dialling, 1u) << "put back when the saver ended";

  // A second run finds the check done and asks nothing.
  log_.Clear();
  {
    const SaverProcess saver(g_saver, "/s");
    ASSERT_TRUE(saver.IsRunning());
    Sleep(9000);
    const HWND window = saver.WaitForWindow(0);
    ASSERT_NE(window, nullptr);
    PostMessageA(window, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_TRUE(saver.WaitForExit(10000));
  }
  EXPECT_TRUE(log_.Lines().empty());
}

}  // namespace

int main(int argc, char** argv) {
  return RunDriverTests(argc, argv, 3, "SAVER SITE-LOG SITE-ROUTES (through loopback_site.py)", [](char** arguments) {
    g_saver = WindowsPath(arguments[0]);
    g_logPath = arguments[1];
    g_routesPath = WindowsPath(arguments[2]);
  });
}
