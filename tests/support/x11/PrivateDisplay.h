#pragma once
// A private X server for native tests and benchmarks: Xvfb, or Xorg with a
// configuration of the test's own, started by scripts/xserver.sh (which every
// script and test that needs a server of its own goes through) on a display
// number the server picks itself, and stopped when the object goes. Nothing
// is shared with another test's server; tests that draw still take the
// display lock, as every test that draws does, unless they say why not.

#include <string>
#include <vector>

class PrivateDisplay {
 public:
  // Xvfb with one screen of the given size.
  PrivateDisplay(int width, int height);
  // The server as scripts/xserver.sh takes it: "xvfb" and a screen
  // ("1024x768x24"), or "xorg" and a configuration file, then further
  // arguments for the server. The script keeps the server's number, pid and
  // logs in folder; without one, in a temporary folder that goes with the
  // server.
  explicit PrivateDisplay(const std::vector<std::string>& server, const std::string& folder = {});
  PrivateDisplay(PrivateDisplay&& other) noexcept;
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(PrivateDisplay&&) = delete;
  ~PrivateDisplay();

  // ":N", or empty when the server did not start.
  const std::string& Name() const { return name_; }

 private:
  std::string folder_;       // the script's folder of this server; empty once moved from
  bool ownsFolder_ = false;  // a temporary folder, removed with the server
  std::string name_;
};
