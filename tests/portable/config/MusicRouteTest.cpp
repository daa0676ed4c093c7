/*
 * Checks two string tests used for playing music: whether a path needs the shell route, and
 * whether a process image is a given program.
 */
#include "config/MusicRoute.h"

#include <gtest/gtest.h>

namespace {

TEST(MusicRoute, PlayerPlaylistsGoThroughTheShell) {
  EXPECT_TRUE(UsesShellRoute("C:\\Music\\evening.wpl"));
  EXPECT_TRUE(UsesShellRoute("C:\\Music\\radio.asx"));
  EXPECT_TRUE(UsesShellRoute("C:\\lists.wpl\\song.mp3"));  // anywhere in the path
  EXPECT_FALSE(UsesShellRoute("C:\\Music\\EVENING.WPL"));  // markers are case-sensitive
  EXPECT_FALSE(UsesShellRoute("C:\\Music\\song.mp3"));
  EXPECT_FALSE(UsesShellRoute("C:\\Music\\song.wav"));
  EXPECT_FALSE(UsesShellRoute(""));
  EXPECT_FALSE(UsesShellRoute(nullptr));
}

// Only the part behind the last backslash is compared, and it must match in full. A folder named
// like the program does not count, and a path ending in a backslash leaves nothing to match.
TEST(MusicRoute, ProcessesMatchByFileNameWithoutRegardToCase) {
  EXPECT_TRUE(ImageNameMatches("wmplayer.exe", "wmplayer.exe"));
  EXPECT_TRUE(ImageNameMatches("C:\\Program Files\\Windows Media Player\\WMPlayer.EXE", "wmplayer.exe"));
  EXPECT_FALSE(ImageNameMatches("C:\\wmplayer.exe\\other.exe", "wmplayer.exe"));
  EXPECT_FALSE(ImageNameMatches("wmplayer.exe.bak", "wmplayer.exe"));
  EXPECT_FALSE(ImageNameMatches("wmplayer", "wmplayer.exe"));
  EXPECT_FALSE(ImageNameMatches("C:\\dir\\", "wmplayer.exe"));
  EXPECT_FALSE(ImageNameMatches(nullptr, "wmplayer.exe"));
}

}  // namespace
