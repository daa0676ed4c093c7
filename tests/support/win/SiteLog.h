#pragma once
// The request lines that the tests' loopback site (tests/support/site)
// recorded, one per line of its log file, and the site's routes file.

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

// For the time of one test, the site answers a request for `path` as one for
// `target`: a program's fixed address pointed at another of the site's
// answers. The routes file is given as a Windows path.
class SiteRoute {
 public:
  SiteRoute(std::string routesPath, const std::string& path, const std::string& target);
  ~SiteRoute();
  SiteRoute(const SiteRoute&) = delete;
  SiteRoute& operator=(const SiteRoute&) = delete;

 private:
  std::string routesPath_;
};
