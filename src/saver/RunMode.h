#pragma once
// What this process does; each process does exactly one of these and ends.

#include <cstdint>

enum class RunMode : std::int32_t {
  ConfigDialog = 1,    // c, g, no argument or any other letter: the settings dialog
  PasswordChange = 2,  // a: ask the system to change the screen-saver password
  Preview = 3,         // p: draw the saver as a child of the given window
  FullScreen = 4,      // s: run the saver full screen
};
