/*
 * Registers a test command as the handler of a URL scheme or file extension, and reads back the
 * record file that the started handler appends to. ScopedHandler changes the registry for its
 * lifetime, and the waiting functions reread the whole file every 50 ms until the wanted state
 * shows or the time is up.
 */
#include "support/win/Recordings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "COMMON/RegistryKey.h"
#include "support/win/DriverInput.h"

namespace {

const char kClasses[] = "";

bool KeyExists(const std::string& path) {
  return RegistryKey::Open(HKEY_CLASSES_ROOT, path.c_str(), KEY_READ).IsOpen();
}

std::optional<std::string> DefaultValue(const std::string& path) {
  const RegistryKey key = RegistryKey::Open(HKEY_CLASSES_ROOT, path.c_str(), KEY_READ);
  char value[1024] = {};
  // One byte is held back so that the zeroed buffer still ends the string when the registry value
  // was stored without its terminator.
  DWORD size = sizeof value - 1;
  if (!key.IsOpen() ||
      RegQueryValueExA(key.Get(), nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return std::string(value);
}

void SetDefault(const std::string& path, const std::string& value) {
  const RegistryKey key = RegistryKey::Create(HKEY_CLASSES_ROOT, path.c_str(), KEY_WRITE);
  RegSetValueExA(key.Get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>(value.size() + 1));
}

}  // namespace

Recording ReadRecording(const std::string& recordFile) {
  Recording recording;
  std::ifstream file(recordFile);
  std::string line;
  RecordedStart current;
  bool inStart = false;
  while (std::getline(file, line)) {
    if (line == "started") {
      inStart = true;
      current.clear();
    } else if (line == "--" && inStart) {
      // A start counts only once its "--" is read, so a block still being written is left out.
      recording.starts.push_back(current);
      // Lines inside a block are arguments whatever they say: "window" between "started" and "--"
      // does not set hasWindow.
      inStart = false;
    } else if (inStart) {
      current.push_back(line);
    } else if (line == "window") {
      recording.hasWindow = true;
    } else if (line == "close asked") {
      recording.closeAsked = true;
    } else if (line == "closed") {
      recording.closed = true;
    }
  }
  return recording;
}

Recording WaitForStarts(const std::string& recordFile, std::size_t starts, DWORD milliseconds) {
  const DWORD begin = GetTickCount();
  Recording recording = ReadRecording(recordFile);
  // On timeout the last reading is returned as it is, so the caller must check the number of
  // starts itself.
  while (recording.starts.size() < starts && GetTickCount() - begin < milliseconds) {
    Sleep(50);
    recording = ReadRecording(recordFile);
  }
  return recording;
}

Recording WaitForPlayerWindow(const std::string& recordFile, DWORD milliseconds) {
  const DWORD begin = GetTickCount();
  Recording recording = ReadRecording(recordFile);
  while (!recording.hasWindow && GetTickCount() - begin < milliseconds) {
    Sleep(50);
    recording = ReadRecording(recordFile);
  }
  return recording;
}

ScopedHandler::ScopedHandler(const std::string& kind, const std::string& command) {
  std::vector<std::string> keys;
  std::string commandKey;
  if (!kind.empty() && kind[0] == '.') {
    // An extension names its handler through a second key: ".mp3" gets the default value
    // "DrizzletTest.mp3", and the command is stored under that key.
    const std::string progId = "DrizzletTest" + kind;
    keys = {kClasses + kind, kClasses + progId, kClasses + progId + "\\shell", kClasses + progId + "\\shell\\open",
            kClasses + progId + "\\shell\\open\\command"};
    commandKey = keys.back();
    for (const std::string& key : keys) {
      // Missing keys must be noted before the first write, as creating a key would make it look
      // like one that was there already. The list runs from parent to child.
      if (!KeyExists(key)) created_.push_back(key);
    }
    SetDefault(keys.front(), progId);
  } else {
    keys = {kClasses + kind, kClasses + kind + "\\shell", kClasses + kind + "\\shell\\open",
            kClasses + kind + "\\shell\\open\\command"};
    commandKey = keys.back();
    for (const std::string& key : keys) {
      if (!KeyExists(key)) created_.push_back(key);
    }
    const RegistryKey scheme = RegistryKey::Create(HKEY_CLASSES_ROOT, keys.front().c_str(), KEY_WRITE);
    // The presence of this value marks the key as a URL scheme; its one byte is the terminator of
    // the empty text.
    RegSetValueExA(scheme.Get(), "URL Protocol", 0, REG_SZ, reinterpret_cast<const BYTE*>(""), 1);
  }
  commandKey_ = commandKey;
  // Read before the new command overwrites it; it stays empty when there was no command to put
  // back.
  previousCommand_ = DefaultValue(commandKey);
  SetDefault(commandKey, command);
}

ScopedHandler::~ScopedHandler() {
  if (previousCommand_) SetDefault(commandKey_, *previousCommand_);
  // Deleted from child to parent, because RegDeleteKeyA refuses a key that still has subkeys. Keys
  // that existed before are not in the list and stay.
  for (auto key = created_.rbegin(); key != created_.rend(); ++key) RegDeleteKeyA(HKEY_CLASSES_ROOT, key->c_str());
}

// Quotes keep a path with spaces together as one argument of a command line.
std::string Quoted(const std::string& text) {
  std::string quoted(1, '"');
  return quoted.append(text).append(1, '"');
}

std::string RecordingHandlerPath() { return WindowsPath(DRZ_RECORDING_HANDLER); }
std::string RecordingPlayerPath() { return WindowsPath(DRZ_RECORDING_PLAYER); }
