// The saver's music start on its own, without a saver window: the run modes
// and options in which nothing may play, against the one case that plays.
// The media player is the recording stand-in, registered for its playlists.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "config/ProcessFinder.h"
#include "saver/ProcessState.h"
#include "saver/SaverHost.h"
#include "support/win/Recordings.h"
#include "support/win/TempPath.h"

namespace {

struct MusicCase {
  const char* name;
  RunMode mode;
  const char* path;  // "%s" stands for this test's playlist
  bool plays;
};

class SaverMusic : public ::testing::Test {
 protected:
  void SetUp() override {
    record_ = ProcessTempPath("music", ".txt");
    playlist_ = ProcessTempPath("music", ".wpl");
    FILE* file = std::fopen(playlist_.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
  }
  void TearDown() override {
    DeleteFileA(playlist_.c_str());
    DeleteFileA(record_.c_str());
    g_process.runMode = RunMode::ConfigDialog;
  }

  // Runs the loop's music step for a while, then the end of the run.
  Recording Run(const MusicCase& c) {
    DeleteFileA(record_.c_str());
    const ScopedHandler handler(".wpl", Quoted(RecordingPlayerPath()) + " " + Quoted(record_) + " \"%1\"");
    g_process.runMode = c.mode;
    SaverHost host;
    const std::string path = std::strcmp(c.path, "%s") == 0 ? playlist_ : c.path;
    lstrcpynA(host.general.musicPath, path.c_str(), kMusicPathCapacity);
    host.general.fadeOnOpen = 0;
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 2600) {
      host.StartMusic();
      Sleep(20);
    }
    const Recording started = WaitForStarts(record_, 1, c.plays ? 8000 : 1000);
    // Closing the player at the end is the saver run's test; here it is just ended.
    if (const auto player = ProcessFinder().Find("wmplayer.exe")) {
      TerminateProcess(player->process.Get(), 1);
      WaitForSingleObject(player->process.Get(), 5000);
    }
    host.StopMusic();
    return started;
  }

  std::string record_;
  std::string playlist_;
};

TEST_F(SaverMusic, PlaysOnlyInTheFullScreenRunWithAPath) {
  const MusicCase cases[] = {
      {"full screen with a playlist", RunMode::FullScreen, "%s", true},
      {"preview", RunMode::Preview, "%s", false},
      {"empty path", RunMode::FullScreen, "", false},
  };
  for (const MusicCase& c : cases) {
    const Recording recording = Run(c);
    EXPECT_EQ(recording.starts.size(), c.plays ? 1u : 0u) << c.name;
    if (c.plays && !recording.starts.empty()) {
      EXPECT_EQ(recording.starts[0], RecordedStart{playlist_});
    }
  }
}

}  // namespace
