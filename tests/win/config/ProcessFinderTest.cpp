// Finding the media player's process on both routes, with the recording
// stand-in running under the player's name.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "config/ProcessFinder.h"
#include "support/win/ProgramProcess.h"
#include "support/win/Recordings.h"
#include "support/win/TempPath.h"

namespace {

// The stand-in's record file, removed once the stand-in has ended.
class RecordFile {
 public:
  RecordFile() {
    path_ = ProcessTempPath("finder", ".txt");
  }
  ~RecordFile() { DeleteFileA(path_.c_str()); }
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

class RunningStandIn {
 public:
  RunningStandIn() : process_(RecordingPlayerPath(), Quoted(record_.Path())) {
    WaitForStarts(record_.Path(), 1, 10000);
  }

  DWORD Id() const { return process_.ProcessId(); }

 private:
  RecordFile record_;       // ends after the process, which writes to it
  ProgramProcess process_;  // ended by force at the end
};

TEST(ProcessFinder, ToolHelpIsChosenWhereKernel32HasIt) {
  EXPECT_EQ(ProcessFinder().ActiveRoute(), ProcessFinder::Route::ToolHelp);
}

TEST(ProcessFinder, BothRoutesFindTheRunningProcessByItsFileName) {
  const RunningStandIn player;
  for (const auto route : {ProcessFinder::Route::ToolHelp, ProcessFinder::Route::Native}) {
    const ProcessFinder finder(route);
    ASSERT_EQ(finder.ActiveRoute(), route);
    const auto found = finder.Find("WMPlayer.EXE");
    ASSERT_TRUE(found.has_value()) << static_cast<int>(route);
    EXPECT_EQ(found->id, player.Id());
    // The handle can wait for the process: it is still running.
    EXPECT_EQ(WaitForSingleObject(found->process.Get(), 0), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_FALSE(finder.Find("wmplayer").has_value());
    EXPECT_FALSE(finder.Find("drizzlet-not-running.exe").has_value());
  }
}

TEST(ProcessFinder, WithoutARouteNothingIsFound) {
  const RunningStandIn player;
  EXPECT_FALSE(ProcessFinder(ProcessFinder::Route::None).Find("wmplayer.exe").has_value());
}

}  // namespace
