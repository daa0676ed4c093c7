// The installer's custom actions for the user's screen-saver choice, run as
// the user after the installation or removal is done (the package's
// conditions say when). An action that cannot do its work writes why to the
// installer log and still reports success: the choice is a courtesy, never a
// reason to fail or roll back an installation.

#include <windows.h>
#include <msi.h>

#include <string>

#include "setup/InstallerSession.h"
#include "setup/SaverChoice.h"

namespace {

// The installed saver's full path, set by the package before the actions run.
constexpr wchar_t kOurSaverProperty[] = L"OURSAVER";

std::wstring ErrorText(DWORD code) { return L"system error " + std::to_wstring(code); }

}  // namespace

// Makes the installed saver the user's screen saver and switches the screen
// saver on in the running session.
extern "C" UINT __stdcall ChooseOurSaver(MSIHANDLE install) {
  const InstallerSession session(install);
  const std::wstring saver = session.Property(kOurSaverProperty);
  if (saver.empty()) {
    session.Log(L"ChooseOurSaver", L"the installed saver's path is unknown; the choice stays as it was");
    return ERROR_SUCCESS;
  }
  if (const LONG chosen = ChooseSaver(saver); chosen != ERROR_SUCCESS) {
    session.Log(L"ChooseOurSaver", L"SCRNSAVE.EXE not written, " + ErrorText(static_cast<DWORD>(chosen)));
    return ERROR_SUCCESS;
  }
  if (const DWORD activated = ActivateScreenSaver(); activated != ERROR_SUCCESS) {
    session.Log(L"ChooseOurSaver", L"the screen saver was not switched on, " + ErrorText(activated));
    return ERROR_SUCCESS;
  }
  session.Log(L"ChooseOurSaver", L"the screen saver is " + saver + L", switched on");
  return ERROR_SUCCESS;
}

// Clears the user's choice when it still names the removed saver; another
// saver chosen since stays.
extern "C" UINT __stdcall ForgetOurSaver(MSIHANDLE install) {
  const InstallerSession session(install);
  const std::wstring saver = session.Property(kOurSaverProperty);
  const std::wstring chosen = ChosenSaver().value_or(L"");
  if (!ChoiceNamesSaver(chosen, saver)) {
    session.Log(L"ForgetOurSaver", L"the screen saver is '" + chosen + L"', not ours; it stays");
    return ERROR_SUCCESS;
  }
  if (const LONG forgotten = ForgetChosenSaver(); forgotten != ERROR_SUCCESS) {
    session.Log(L"ForgetOurSaver", L"SCRNSAVE.EXE not removed, " + ErrorText(static_cast<DWORD>(forgotten)));
    return ERROR_SUCCESS;
  }
  session.Log(L"ForgetOurSaver", L"the screen saver choice of " + chosen + L" is removed");
  return ERROR_SUCCESS;
}
