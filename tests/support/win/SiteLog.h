#pragma once
// The request lines that the tests' loopback site (tests/support/site)
// recorded, one per line of its log file.

#include <string>
#include <utility>
#include <vector>

class SiteLog {
 public:
  explicit SiteLog(std::string windowsPath) : path_(std::move(windowsPath)) {}
  // Every request line recorded so far.
  std::vector<std::string> Lines() const;
  // Forgets what was recorded: later reads see only newer requests.
  void Clear() const;

 private:
  std::string path_;
};
