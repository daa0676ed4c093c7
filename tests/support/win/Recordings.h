#pragma once
// What the recording stand-ins (RecordingHandler.cpp) wrote, and the handler
// registrations that send links and files to them for the time of a test.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// One start of a stand-in: the arguments it was given.
using RecordedStart = std::vector<std::string>;

// Every start recorded in the file, in order (empty when there is none), and
// whether the player wrote "closed".
struct Recording {
  std::vector<RecordedStart> starts;
  bool hasWindow = false;  // the player's window exists, so it can be asked to close
  bool closeAsked = false;
  bool closed = false;
};
Recording ReadRecording(const std::string& recordFile);

// Waits up to `milliseconds` for the file to hold at least `starts` starts.
Recording WaitForStarts(const std::string& recordFile, std::size_t starts, DWORD milliseconds);
// Waits up to `milliseconds` for the player to have its window.
Recording WaitForPlayerWindow(const std::string& recordFile, DWORD milliseconds);

// Registers `command` as the shell's open command for a link scheme
// ("mailto", "http") or a file extension (".wpl") in the test prefix's
// classes; the keys it created are removed again and a command it replaced
// (Wine's own) is put back with the object.
class ScopedHandler {
 public:
  ScopedHandler(const std::string& kind, const std::string& command);
  ~ScopedHandler();
  ScopedHandler(const ScopedHandler&) = delete;
  ScopedHandler& operator=(const ScopedHandler&) = delete;

 private:
  std::vector<std::string> created_;  // keys under HKEY_CLASSES_ROOT, deepest last
  std::string commandKey_;
  std::optional<std::string> previousCommand_;
};

// The text in double quotes, for command lines. (Built by appending: GCC 12
// warns falsely about "\"" + text.)
std::string Quoted(const std::string& text);

// The stand-ins' Windows paths, next to this test support's build output.
std::string RecordingHandlerPath();
std::string RecordingPlayerPath();
