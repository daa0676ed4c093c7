// drizsave: the screen saver. Windows names the run mode on the command line;
// the program reads the full line itself rather than the runtime's arguments.
#include <windows.h>

#include "app/Program.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  return RunProgram(instance, GetCommandLineA(), showCommand);
}
