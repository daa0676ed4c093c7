#pragma once
// What drizzlet -help prints: how to pick the window and the X flags, then
// every option flag with what it takes and its default. The manual page
// lists the same entries.

#include <string>
#include <vector>

struct HelpEntry {
  std::string flag;  // "-density N", or empty for a line that goes on the one before
  std::string text;
};

// Every flag, in the order -help gives them; a blank entry between groups.
std::vector<HelpEntry> HelpEntries();

std::string HelpText();
