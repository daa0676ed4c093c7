#pragma once
// drizzlet's manual page (section 6x, as XScreenSaver's modules have it),
// in the man macros: what it draws, every flag of -help with its text, the
// environment and the exit codes.

#include <string>

std::string ManualPage();
