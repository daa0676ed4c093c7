// The real screen saver, in its test build (loopback site, check after six
// to seven seconds instead of minutes, later than the fade-in ends), run full
// screen under Wine: it fetches the update text that tools/updatesite wrote,
// stores the newest version and marks the check done, and puts the
// automatic-dial setting back when it ends. Arguments: the saver and the
// site's log.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "config/SettingsStore.h"
#include "config/ValueName.h"
#include "support/win/DriverInput.h"
#include "support/win/SavedRegistryValue.h"
#include "support/win/SaverProcess.h"
#include "support/win/ScopedSettings.h"
#include "support/win/SiteLog.h"

namespace {

std::string g_saver;
std::string g_logPath;

constexpr const char* kInternetSettings = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
constexpr const char* kAutoDial = "EnableAutodial";

TEST(SaverUpdateCheck, AFullScreenRunStoresTheNewestVersionOnce) {
  const std::string key = SettingsKeyPath();
  const SavedRegistryValue latest(HKEY_CURRENT_USER, key, SettingsValueName(0, 75));
  const SavedRegistryValue done(HKEY_CURRENT_USER, key, SettingsValueName(0, 78));
  const SavedRegistryValue autoDial(HKEY_CURRENT_USER, kInternetSettings, kAutoDial);
  latest.Delete();
  done.Delete();
  WriteRegistryDword(HKEY_CURRENT_USER, kInternetSettings, kAutoDial, 1);
  const SiteLog log(WindowsPath(g_logPath));
  log.Clear();

  {
    // Faded in: the check's timer, due after the fade, must follow the
    // window that replaces the faded one.
    const ScopedSettings settings{{"useDisplayMode", 0}, {"fadeOnOpen", 1}, {"escapeOnly", 0}};
    const SaverProcess saver(g_saver, "/s");
    ASSERT_TRUE(saver.IsRunning());
    DWORD checkDone = 0;
    for (int i = 0;
         i < 200 && !ReadRegistryDword(HKEY_CURRENT_USER, key.c_str(), SettingsValueName(0, 78).c_str(), checkDone);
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
  ASSERT_TRUE(ReadRegistryText(HKEY_CURRENT_USER, key.c_str(), SettingsValueName(0, 75).c_str(), text));
  EXPECT_EQ(text, "v3.1");
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"GET /drizzlet-versions.txt HTTP/1.1"});
  DWORD dialling = 0;
  ASSERT_TRUE(ReadRegistryDword(HKEY_CURRENT_USER, kInternetSettings, kAutoDial, dialling));
  EXPECT_EQ(dialling, 1u) << "put back when the saver ended";

  // A second run finds the check done and asks nothing.
  log.Clear();
  {
    const SaverProcess saver(g_saver, "/s");
    ASSERT_TRUE(saver.IsRunning());
    Sleep(9000);
    const HWND window = saver.WaitForWindow(0);
    ASSERT_NE(window, nullptr);
    PostMessageA(window, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_TRUE(saver.WaitForExit(10000));
  }
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace

int main(int argc, char** argv) {
  return RunDriverTests(argc, argv, 2, "SAVER SITE-LOG (through loopback_site.py)", [](char** arguments) {
    g_saver = WindowsPath(arguments[0]);
    g_logPath = arguments[1];
  });
}
