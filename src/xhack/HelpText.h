#pragma once
// What drizzlet -help prints: how to pick the window, then every option flag
// with what it takes and its default.

#include <string>

std::string HelpText();
