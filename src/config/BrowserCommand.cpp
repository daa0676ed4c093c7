/*
 * Joins a registered browser command, cut before "-nohome", and a target.
 */
#include "config/BrowserCommand.h"

std::string BrowserCommandLine(const std::string& registeredCommand, const std::string& target) {
  // Without a match, npos keeps the whole command.
  std::string command = registeredCommand.substr(0, registeredCommand.find("-nohome"));
  return command + " " + target;
}
