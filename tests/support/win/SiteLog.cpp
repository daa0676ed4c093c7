/*
 * Reads and truncates the site's log file, and writes a one-line routes file that lasts as long as
 * its SiteRoute.
 */
#include "support/win/SiteLog.h"

#include <cstdio>
#include <utility>

std::vector<std::string> SiteLog::Lines() const {
  std::vector<std::string> lines;
  FILE* file = std::fopen(path_.c_str(), "rb");
  if (file == nullptr) return lines;
  std::string line;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
    // Only a newline completes a line, so a last line still being written is left out.
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line.push_back(static_cast<char>(c));
    }
  }
  std::fclose(file);
  return lines;
}

void SiteLog::Clear() const {
  FILE* file = std::fopen(path_.c_str(), "wb");
  if (file) std::fclose(file);
}

SiteRoute::SiteRoute(std::string routesPath, const std::string& path, const std::string& target)
    : routesPath_(std::move(routesPath)) {
  // "wb" replaces the whole file, so a newer route takes the place of an older one.
  if (FILE* file = std::fopen(routesPath_.c_str(), "wb")) {
    std::fprintf(file, "%s %s\n", path.c_str(), target.c_str());
    std::fclose(file);
  }
}

SiteRoute::~SiteRoute() { std::remove(routesPath_.c_str()); }
