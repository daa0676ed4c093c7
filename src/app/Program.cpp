#include "app/Program.h"

#include <new>

#include "COMMON/EncodedText.h"
#include "app/CommandLine.h"
#include "config/DialogUtility.h"
#include "config/SettingsDialog.h"
#include "diag/CrashFilter.h"
#include "effect/GlyphRainSaver.h"
#include "saver/Password.h"
#include "saver/ProcessState.h"

namespace {

// A dialog or message box whose owner is no window fails to show at all, so
// a handle that names none leaves them without owner. The preview keeps the
// number as given: its run ends at once without a parent.
HWND ParentWindow(const CommandLineChoice& choice) {
  if (choice.parentIsForeground) return GetForegroundWindow();
  const HWND parent = reinterpret_cast<HWND>(static_cast<UINT_PTR>(choice.parent));
  if (choice.mode == RunMode::Preview || IsWindow(parent)) return parent;
  return nullptr;
}

void ReportNoMainObject(HWND owner) {
  MessageBoxA(owner, EncodedText(ENCODED_TEXT("The main object could not be created.")),
              EncodedText(ENCODED_TEXT("Out of memory")), MB_OK);
}

}  // namespace

int RunProgram(HINSTANCE instance, const char* commandLine, int showCommand) {
  InstallCrashFilter([] { return g_process.runMode == RunMode::ConfigDialog; });
  InitDialogControls();
  g_process.instance = instance;

  const CommandLineChoice choice = ParseCommandLine(commandLine);
  g_process.runMode = choice.mode;
  const HWND parent = ParentWindow(choice);

  g_process.mainObject = new (std::nothrow) GlyphRainSaver();
  if (g_process.mainObject == nullptr) {
    ReportNoMainObject(parent);
    return E_OUTOFMEMORY;
  }

  switch (g_process.runMode) {
    case RunMode::PasswordChange: ChangePassword(parent); break;
    case RunMode::ConfigDialog:
      ShowPreviousCrash();
      ShowSettingsDialog(instance, *g_process.mainObject, parent);
      break;
    case RunMode::Preview:
    case RunMode::FullScreen: g_process.mainObject->DoSaver(parent, showCommand); break;
  }

  delete g_process.mainObject;
  g_process.mainObject = nullptr;
  return 0;
}
