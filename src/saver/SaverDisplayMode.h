#pragma once
// The saver's own display mode for the full-screen run, in force from a
// successful Switch until Restore or the end of the object, which puts the
// display's own mode back.

#include "saver/DisplayMode.h"

class SaverDisplayMode {
 public:
  SaverDisplayMode() = default;
  ~SaverDisplayMode() { Restore(); }
  SaverDisplayMode(const SaverDisplayMode&) = delete;
  SaverDisplayMode& operator=(const SaverDisplayMode&) = delete;

  // False when the mode could not be set; the switcher has reported why.
  bool Switch(int width, int height, int bitsPerPixel, int refreshRate) {
    switched_ = SwitchDisplayMode(width, height, bitsPerPixel, refreshRate);
    return switched_;
  }

  void Restore() {
    if (!switched_) return;
    SwitchDisplayMode(0, 0, 0, 0);
    switched_ = false;
  }

 private:
  bool switched_ = false;
};
