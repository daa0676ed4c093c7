#pragma once
// A private Xvfb display for native tests that draw with GLX, started on a
// free display number (the server picks it and reports it) and stopped when
// the object goes. Tests that hold one still take the display lock, as every
// test that draws does.

#include <sys/types.h>

#include <string>

class PrivateDisplay {
 public:
  // Starts the server with one screen of the given size; Name() is empty
  // when it did not start within a few seconds.
  PrivateDisplay(int width, int height);
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;
  ~PrivateDisplay();

  // ":N", or empty.
  const std::string& Name() const { return name_; }

 private:
  pid_t server_ = -1;
  std::string name_;
};
