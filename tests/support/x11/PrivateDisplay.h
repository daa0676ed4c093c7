#pragma once
// A private X server for native tests: Xvfb, or Xorg with a configuration of
// the test's own, started on a free display number (the server picks it and
// reports it) and stopped when the object goes. Nothing is shared with
// another test's server; tests that draw still take the display lock, as
// every test that draws does, unless they say why not.

#include <sys/types.h>

#include <string>
#include <vector>

class PrivateDisplay {
 public:
  // Xvfb with one screen of the given size.
  PrivateDisplay(int width, int height);
  // The server command and its arguments; the display number is asked for
  // with -displayfd, which this adds.
  explicit PrivateDisplay(std::vector<std::string> command);
  PrivateDisplay(PrivateDisplay&& other) noexcept;
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(PrivateDisplay&&) = delete;
  ~PrivateDisplay();

  // ":N", or empty when the server did not start.
  const std::string& Name() const { return name_; }

 private:
  pid_t server_ = -1;
  std::string name_;
};
