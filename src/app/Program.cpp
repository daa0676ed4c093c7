#include "app/Program.h"

#include <memory>
#include <new>

#include "COMMON/EncodedText.h"
#include "app/SaverCommandLine.h"
#include "config/DialogUtility.h"
#include "diag/CrashFilter.h"
#include "diag/SystemReport.h"
#include "effect/GlyphRainSaver.h"
#include "saver/Password.h"
#include "saver/ProcessState.h"
#include "saver/SaverSettingsDialog.h"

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

  const CommandLineChoice choice = ParseSaverCommandLine(commandLine);
  g_process.runMode = choice.mode;
  const HWND parent = ParentWindow(choice);

  std::unique_ptr<SaverHost> mainObject(new (std::nothrow) GlyphRainSaver());
  g_process.mainObject = mainObject.get();
  if (mainObject == nullptr) {
    ReportNoMainObject(parent);
    return E_OUTOFMEMORY;
  }

  switch (g_process.runMode) {
    case RunMode::PasswordChange: ChangePassword(parent); break;
    case RunMode::ConfigDialog:
      ShowPreviousCrash();
      ShowSettingsDialog(instance, *mainObject, parent, SystemSummaryText);
      break;
    case RunMode::Preview:
    case RunMode::FullScreen: mainObject->DoSaver(parent, showCommand); break;
  }

  mainObject.reset();
  g_process.mainObject = nullptr;
  return 0;
}
