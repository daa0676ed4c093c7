// Music while the real drizsave.scr saves under Wine. The media player is the
// project's recording stand-in, registered for the player's playlist kinds
// in the test prefix and named as the player; the saver's own MCI playback is
// watched through its hidden child window.
#include <windows.h>

#include <gtest/gtest.h>

#include <tlhelp32.h>

#include <cstdio>
#include <optional>
#include <string>

#include "COMMON/EncodedText.h"
#include "config/MusicTexts.h"
#include "support/win/DriverInput.h"
#include "support/win/ProgramProcess.h"
#include "support/win/Recordings.h"
#include "support/win/SavedRegistryValue.h"
#include "support/win/SaverProcess.h"
#include "support/win/ScopedSettings.h"

namespace {

std::string g_saver;  // Windows path of drizsave.scr
std::string g_work;   // Windows path of a folder for this test's files

constexpr DWORD kStartMs = 10000;
constexpr DWORD kExitMs = 10000;

std::string WorkFile(const std::string& name) {
  return g_work + "\\" + name + "-" + std::to_string(GetCurrentProcessId());
}

void WriteFile(const std::string& path, const std::string& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

void PutLE(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A mono 8-bit 8 kHz wave file of a quiet square tone, `seconds` long.
std::string WaveFile(int seconds) {
  const std::uint32_t rate = 8000;
  const std::uint32_t samples = rate * static_cast<std::uint32_t>(seconds);
  std::string bytes = "RIFF";
  PutLE(bytes, 36 + samples, 4);
  bytes += "WAVEfmt ";
  PutLE(bytes, 16, 4);
  PutLE(bytes, 1, 2);  // PCM
  PutLE(bytes, 1, 2);  // channels
  PutLE(bytes, rate, 4);
  PutLE(bytes, rate, 4);  // bytes per second
  PutLE(bytes, 1, 2);     // block align
  PutLE(bytes, 8, 2);     // bits per sample
  bytes += "data";
  PutLE(bytes, samples, 4);
  for (std::uint32_t i = 0; i < samples; ++i) bytes.push_back(static_cast<char>((i / 20) % 2 ? 0x88 : 0x78));
  return bytes;
}

// The player's DWORD setting for the time of a test: given a value, or
// removed; put back as it was afterwards.
class ScopedPlayerSetting {
 public:
  explicit ScopedPlayerSetting(std::optional<DWORD> value) : saved_(HKEY_CURRENT_USER, KeyPath(), Name()) {
    if (value) {
      WriteRegistryDword(HKEY_CURRENT_USER, KeyPath().c_str(), Name().c_str(), *value);
    } else {
      saved_.Delete();
    }
  }

  static std::optional<DWORD> Read() {
    DWORD value = 0;
    if (!ReadRegistryDword(HKEY_CURRENT_USER, KeyPath().c_str(), Name().c_str(), value)) return std::nullopt;
    return value;
  }

 private:
  static std::string KeyPath() { return EncodedText(MusicTexts::PlayerSettingsKey()).Text(); }
  static std::string Name() { return EncodedText(MusicTexts::PlayerSettingValue()).Text(); }

  SavedRegistryValue saved_;
};

// Every process named as the media player, ended by the test at its end.
int CountPlayers(bool terminate) {
  int count = 0;
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
    if (lstrcmpiA(entry.szExeFile, "wmplayer.exe") != 0) continue;
    ++count;
    if (terminate) {
      const HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, entry.th32ProcessID);
      TerminateProcess(process, 1);
      WaitForSingleObject(process, 5000);
      CloseHandle(process);
    }
  }
  CloseHandle(snapshot);
  return count;
}

// The MCI window's mode query and its answer while playing (the multimedia
// headers' values; their declarations clash with the program's own headers).
constexpr UINT kMusicGetMode = WM_USER + 106;
constexpr LRESULT kMusicModePlaying = 526;

HWND MusicWindowOf(HWND saverWindow) { return FindWindowExA(saverWindow, nullptr, "MCIWndClass", nullptr); }

// Asks the saver to end as a key press would.
void EndSaver(SaverProcess& saver, HWND window) {
  PostMessageA(window, WM_KEYDOWN, 'A', 0);
  EXPECT_TRUE(saver.WaitForExit(kExitMs)) << "the saver did not end";
}

class MusicRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(CountPlayers(true), 0) << "a player was left running";
    record_ = WorkFile("player.txt");
    DeleteFileA(record_.c_str());
    playlist_ = WorkFile("songs") + ".wpl";
    WriteFile(playlist_, "<?wpl version=\"1.0\"?><smil></smil>");
  }
  void TearDown() override {
    CountPlayers(true);
    DeleteFileA(record_.c_str());
    DeleteFileA(playlist_.c_str());
  }

  std::string PlayerCommand(const char* extra = "") const {
    return Quoted(RecordingPlayerPath()) + " " + Quoted(record_) + extra + " \"%1\"";
  }

  std::string record_;
  std::string playlist_;
};

// The player starts about 2 s after the saver is fully visible, on the file,
// with its setting off; at the end the saver closes it and restores it.
TEST_F(MusicRun, ShellRouteStartsThePlayerAndClosesItAtTheEnd) {
  for (const int fade : {0, 1}) {
    DeleteFileA(record_.c_str());
    const ScopedHandler handler(".wpl", PlayerCommand());
    const ScopedPlayerSetting setting(7);
    const ScopedSettings settings{{{"useDisplayMode", 0}, {"fadeOnOpen", fade}, {"escapeOnly", 0}},
                                  {{"musicPath", playlist_}}};
    SaverProcess saver(g_saver, "/s");
    ASSERT_NE(saver.WaitForWindow(kStartMs), nullptr);
    const DWORD shown = GetTickCount();
    const Recording started = WaitForStarts(record_, 1, 16000);
    const DWORD startedAfter = GetTickCount() - shown;
    ASSERT_EQ(started.starts.size(), 1u) << "fade " << fade;
    EXPECT_EQ(started.starts[0], RecordedStart{playlist_});
    const DWORD visibleAfter = fade ? 4250 : 0;
    EXPECT_GE(startedAfter, visibleAfter + 1800) << "fade " << fade;
    EXPECT_LE(startedAfter, visibleAfter + 8000) << "fade " << fade;
    EXPECT_EQ(ScopedPlayerSetting::Read(), std::optional<DWORD>(0)) << "the setting is on while saving";
    // Only a player with a window can be asked to close.
    ASSERT_TRUE(WaitForPlayerWindow(record_, 10000).hasWindow);

    const HWND window = saver.WaitForWindow(kStartMs);
    ASSERT_NE(window, nullptr);
    EndSaver(saver, window);
    const Recording ended = ReadRecording(record_);
    EXPECT_TRUE(ended.closed) << "the player the saver started is still running";
    EXPECT_EQ(CountPlayers(false), 0);
    EXPECT_EQ(ScopedPlayerSetting::Read(), std::optional<DWORD>(7)) << "the setting was not restored";
  }
}

// A player that runs already is asked to close and, ignoring that, ended
// after 5 s; the shell then starts it on the file, and it stays at the end.
// A missing setting stays missing.
TEST_F(MusicRun, RunningPlayerIsRestartedAndLeftRunning) {
  const ScopedHandler handler(".wpl", PlayerCommand());
  const ScopedPlayerSetting setting(std::nullopt);
  const std::string earlierRecord = WorkFile("earlier.txt");
  DeleteFileA(earlierRecord.c_str());
  const ProgramProcess earlier(RecordingPlayerPath(), Quoted(earlierRecord) + " --ignore-close");
  ASSERT_TRUE(WaitForPlayerWindow(earlierRecord, 10000).hasWindow);

  const ScopedSettings settings{{{"useDisplayMode", 0}, {"fadeOnOpen", 0}, {"escapeOnly", 0}},
                                {{"musicPath", playlist_}}};
  SaverProcess saver(g_saver, "/s");
  const HWND window = saver.WaitForWindow(kStartMs);
  ASSERT_NE(window, nullptr);
  const DWORD shown = GetTickCount();
  EXPECT_TRUE(earlier.WaitForExit(12000)) << "the running player was not ended";
  const DWORD endedAfter = GetTickCount() - shown;
  EXPECT_TRUE(ReadRecording(earlierRecord).closeAsked);
  EXPECT_EQ(earlier.ExitCode(), 0u) << "terminated with exit code 0";
  EXPECT_GE(endedAfter, 2000u + 4500u) << "not given its 5 seconds";

  const Recording started = WaitForStarts(record_, 1, 10000);
  ASSERT_EQ(started.starts.size(), 1u);
  EXPECT_EQ(started.starts[0], RecordedStart{playlist_});
  EXPECT_EQ(ScopedPlayerSetting::Read(), std::nullopt);

  const HWND current = saver.WaitForWindow(kStartMs);
  ASSERT_NE(current, nullptr);
  EndSaver(saver, current);
  EXPECT_FALSE(ReadRecording(record_).closeAsked) << "the user's player was closed at the end";
  EXPECT_EQ(CountPlayers(false), 1);
  EXPECT_EQ(ScopedPlayerSetting::Read(), std::nullopt);
  DeleteFileA(earlierRecord.c_str());
}

// A run that ends before its music starts leaves the user's player alone.
TEST_F(MusicRun, RunEndedBeforeTheMusicLeavesTheUsersPlayer) {
  const ScopedHandler handler(".wpl", PlayerCommand());
  const ProgramProcess users(RecordingPlayerPath(), Quoted(record_));
  ASSERT_TRUE(WaitForPlayerWindow(record_, 10000).hasWindow);

  {
    const ScopedSettings settings{{{"useDisplayMode", 0}, {"fadeOnOpen", 0}, {"escapeOnly", 0}},
                                  {{"musicPath", playlist_}}};
    SaverProcess saver(g_saver, "/s");
    const HWND window = saver.WaitForWindow(kStartMs);
    ASSERT_NE(window, nullptr);
    EndSaver(saver, window);
  }
  EXPECT_FALSE(ReadRecording(record_).closeAsked) << "the user's player was asked to close";
  EXPECT_TRUE(users.IsRunning()) << "the user's player ended";
}

// Any other file plays in the saver's hidden MCI window, which goes when the
// display powers down; the player is not involved.
TEST_F(MusicRun, OtherFilesPlayInsideTheSaverUntilPowerDown) {
  const ScopedHandler handler(".wav", PlayerCommand());
  const std::string song = WorkFile("song") + ".wav";
  WriteFile(song, WaveFile(20));
  const ScopedSettings settings{{{"useDisplayMode", 0}, {"fadeOnOpen", 0}, {"escapeOnly", 0}}, {{"musicPath", song}}};
  SaverProcess saver(g_saver, "/s");
  const HWND window = saver.WaitForWindow(kStartMs);
  ASSERT_NE(window, nullptr);
  HWND music = nullptr;
  const DWORD shown = GetTickCount();
  while (!music && GetTickCount() - shown < 8000) {
    PumpFor(50);
    music = MusicWindowOf(window);
  }
  ASSERT_NE(music, nullptr) << "no music window";
  EXPECT_GE(GetTickCount() - shown, 1800u);
  EXPECT_FALSE(IsWindowVisible(music));
  PumpFor(1000);
  ASSERT_TRUE(IsWindow(music)) << "the music window closed by itself";
  // The window's mode, asked without a text buffer: its return value.
  EXPECT_EQ(SendMessageA(music, kMusicGetMode, 0, 0), kMusicModePlaying);
  EXPECT_TRUE(ReadRecording(record_).starts.empty()) << "the file went to the player";

  PostMessageA(window, WM_SYSCOMMAND, SC_MONITORPOWER, 2);
  const DWORD powerDown = GetTickCount();
  while (IsWindow(music) && GetTickCount() - powerDown < 3000) PumpFor(50);
  EXPECT_FALSE(IsWindow(music)) << "the music goes on with the display off";
  EndSaver(saver, window);
  DeleteFileA(song.c_str());
}

// A file the MCI window cannot play goes to the player instead.
TEST_F(MusicRun, FileMciCannotPlayFallsBackToThePlayer) {
  const ScopedHandler handler(".mp3", PlayerCommand());
  const std::string song = WorkFile("broken") + ".mp3";
  WriteFile(song, "this is not a song");
  const ScopedSettings settings{{{"useDisplayMode", 0}, {"fadeOnOpen", 0}, {"escapeOnly", 0}}, {{"musicPath", song}}};
  SaverProcess saver(g_saver, "/s");
  const HWND window = saver.WaitForWindow(kStartMs);
  ASSERT_NE(window, nullptr);
  const Recording started = WaitForStarts(record_, 1, 10000);
  ASSERT_GE(started.starts.size(), 1u) << "no fall-back to the player";
  EXPECT_EQ(started.starts[0], RecordedStart{song});
  PumpFor(1500);
  EXPECT_EQ(ReadRecording(record_).starts.size(), 1u) << "the player was started more than once";
  EndSaver(saver, window);
  DeleteFileA(song.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  return RunDriverTests(argc, argv, 2, "<drizsave.scr> <work folder>  (Linux paths)", [](char** arguments) {
    g_saver = WindowsPath(arguments[0]);
    g_work = WindowsPath(arguments[1]);
    CreateDirectoryA(g_work.c_str(), nullptr);
  });
}
