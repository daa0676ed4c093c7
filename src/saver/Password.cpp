/*
 * Calls the Windows 9x password routines, looked up at run time so that the program still starts
 * where they do not exist. On the NT family both functions return before any lookup.
 */
#include "saver/Password.h"

#include "COMMON/EncodedText.h"
#include "COMMON/SystemLibrary.h"

namespace {

using VerifyRoutine = BOOL(WINAPI*)(HWND);
using ChangeRoutine = DWORD(WINAPI*)(LPCSTR provider, HWND parent, DWORD reserved1, DWORD reserved2);

bool IsNtFamily() {
  OSVERSIONINFOA version{};
  // The size must be set before the call, which fails without it. A failure answers false, so the
  // callers go on to the lookup.
  version.dwOSVersionInfoSize = sizeof version;
  return GetVersionExA(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

}  // namespace

BOOL VerifyPassword(HWND window) {
  if (IsNtFamily()) return TRUE;
  const SystemLibrary library(EncodedText(ENCODED_TEXT("PASSWORD.CPL")));
  const auto verify = library.Find<VerifyRoutine>(EncodedText(ENCODED_TEXT("VerifyScreenSavePwd")));
  return verify ? verify(window) : TRUE;
}

void ChangePassword(HWND parent) {
  if (IsNtFamily()) return;
  const SystemLibrary library(EncodedText(ENCODED_TEXT("MPR.DLL")));
  const auto change = library.Find<ChangeRoutine>(EncodedText(ENCODED_TEXT("PwdChangePasswordA")));
  if (change) change(EncodedText(ENCODED_TEXT("SCRSAVE")), parent, 0, 0);
}
