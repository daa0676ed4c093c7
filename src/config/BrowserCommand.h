#pragma once
// The command line that opens a link in the registered web browser: the
// browser's own command with the link appended after a blank. A "-nohome"
// switch and everything after it is cut off first, so browsers registered to
// skip their home page do not take the link as a further argument of it.

#include <string>

std::string BrowserCommandLine(const std::string& registeredCommand, const std::string& target);
