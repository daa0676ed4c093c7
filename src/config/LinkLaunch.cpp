/*
 * Opens a link in two stages: the shell gets it first, and when that fails the registered
 * browser's command is read from the registry, completed with the link and started as a process.
 * The second stage can also be called directly, and it alone can wait for the browser to end. If
 * the command cannot be read or started, a message box shows the user the link.
 */
#include "config/LinkLaunch.h"

#include <windows.h>
#include <shellapi.h>

#include <string>

#include "COMMON/OwnedHandle.h"
#include "COMMON/RegistryKey.h"
#include "config/BrowserCommand.h"
#include "config/LinkTexts.h"

namespace {

// Shell results above this are success; the lower ones are error codes.
constexpr INT_PTR kShellErrorLimit = 32;
constexpr DWORD kBrowserCommandCapacity = 260;

void ShowBrowserFailure(const std::string& target) {
  const std::string text = EncodedText(LinkTexts::BrowserFailureText()).Text() + target;
  MessageBoxA(nullptr, text.c_str(), EncodedText(LinkTexts::BrowserFailureCaption()), MB_OK);
}

// The registered browser's command line, or empty when none can be read.
std::string RegisteredBrowserCommand() {
  const RegistryKey key =
      RegistryKey::Open(HKEY_CLASSES_ROOT, EncodedText(LinkTexts::BrowserCommandKey()), KEY_QUERY_VALUE);
  if (!key.IsOpen()) return {};
  // One byte more than the query may fill, and all zero, so the text ends even when the stored
  // value has no terminator. A value over 260 bytes makes the query fail.
  char command[kBrowserCommandCapacity + 1] = {};
  DWORD size = kBrowserCommandCapacity;
  if (RegQueryValueExA(key.Get(), nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(command), &size) !=
      ERROR_SUCCESS) {
    return {};
  }
  return command;
}

}  // namespace

bool OpenUrl(const char* target) {
  if (target == nullptr) return false;
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteA(nullptr, EncodedText(LinkTexts::ShellOpenVerb()), target, nullptr, nullptr, SW_SHOWNORMAL));
  // The result is a number in the guise of a handle: 31, no program associated, leads on to the
  // browser.
  if (result > kShellErrorLimit) return true;
  return OpenUrlInBrowser(target, false);
}

bool OpenUrlInBrowser(const char* target, bool wait) {
  const std::string link = target ? target : "";
  const std::string registered = RegisteredBrowserCommand();
  if (registered.empty()) {
    ShowBrowserFailure(link);
    return false;
  }
  std::string commandLine = BrowserCommandLine(registered, link);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    ShowBrowserFailure(link);
    return false;
  }
  // Closing these handles does not end the browser.
  const OwnedHandle processHandle(process.hProcess);
  const OwnedHandle threadHandle(process.hThread);
  if (wait) WaitForSingleObject(processHandle.Get(), INFINITE);
  return true;
}
