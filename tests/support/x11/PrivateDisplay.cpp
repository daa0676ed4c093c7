#include "support/x11/PrivateDisplay.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#ifndef DRZ_XSERVER_STARTER
#error "DRZ_XSERVER_STARTER names scripts/xserver.sh"
#endif

extern char** environ;

namespace {

// Runs scripts/xserver.sh with the arguments to its end: whether it
// succeeded. Its messages go to this program's standard error, which is
// where a test's log shows why a server did not start.
bool RunStarter(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), DRZ_XSERVER_STARTER);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t starter = -1;
  const int spawned = posix_spawn(&starter, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) return false;
  int status = 0;
  while (waitpid(starter, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A new, empty folder under the system's temporary folder, or empty.
std::string MakeTemporaryFolder() {
  std::error_code error;
  std::string pattern = (std::filesystem::temp_directory_path(error) / "drz-display-XXXXXX").string();
  return !error && mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

// The number the script leaves in the folder once the server accepts clients.
std::string DisplayNumber(const std::string& folder) {
  std::ifstream file(folder + "/display");
  std::string number;
  std::getline(file, number);
  return number;
}

}  // namespace

PrivateDisplay::PrivateDisplay(int width, int height)
    : PrivateDisplay({"xvfb", std::to_string(width) + "x" + std::to_string(height) + "x24"}) {}

PrivateDisplay::PrivateDisplay(const std::vector<std::string>& server, const std::string& folder)
    : folder_(folder.empty() ? MakeTemporaryFolder() : folder), ownsFolder_(folder.empty()) {
  if (folder_.empty()) return;
  std::vector<std::string> start{"start", folder_};
  start.insert(start.end(), server.begin(), server.end());
  if (!RunStarter(start)) return;
  const std::string number = DisplayNumber(folder_);
  if (!number.empty()) name_ = ":" + number;
}

PrivateDisplay::PrivateDisplay(PrivateDisplay&& other) noexcept
    : folder_(std::move(other.folder_)), ownsFolder_(other.ownsFolder_), name_(other.name_) {
  other.folder_.clear();
}

PrivateDisplay::~PrivateDisplay() {
  if (folder_.empty()) return;
  RunStarter({"stop", folder_});
  if (ownsFolder_) {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
}
