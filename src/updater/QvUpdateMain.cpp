// qvupdate: reports an installation of the screen saver to the maker's site
// and invites the user to the newsletter. See updater/SignUp.h.
#include <windows.h>

#include "COMMON/InternetConnection.h"
#include "updater/SignUp.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  return RunSignUp(instance, commandLine, SystemReportsConnection);
}
