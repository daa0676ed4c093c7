/*
 * Plays a path once, through the shell or in a window held here, and keeps what is needed to undo
 * it. Stop works out the route again from its argument, so it must get the path that Start got. It
 * deals with the player and its setting only; the window goes through CloseWindow.
 */
#include "config/MusicPlayer.h"

#include <exception>

#include "COMMON/EncodedText.h"
#include "config/MediaPlayer.h"
#include "config/MusicRoute.h"
#include "config/MusicTexts.h"
#include "config/MusicWindow.h"
#include "config/ProcessFinder.h"

namespace {

bool PlayerRunning(const ProcessFinder& finder) {
  return finder.Find(EncodedText(MusicTexts::PlayerExecutable())).has_value();
}

}  // namespace

void MusicPlayer::Start(const char* musicPath, HWND owner, HINSTANCE instance) {
  if (started_) return;
  started_ = true;
  try {
    StartOnce(musicPath, owner, instance);
  } catch (const std::exception&) {
    // No music, and no second attempt.
  }
}

void MusicPlayer::StartOnce(const char* musicPath, HWND owner, HINSTANCE instance) {
  if (UsesShellRoute(musicPath)) {
    const ProcessFinder finder;
    playerWasRunning_ = PlayerRunning(finder);
    if (playerWasRunning_) ClosePlayer(finder);
    savedPlayerSetting_ = SwitchOffPlayerSetting();
    PlayThroughShell(musicPath);
    return;
  }
  const MusicWindow music = CreateMusicWindow(owner, instance, musicPath);
  window_ = music.window;
  // window_ is set first because OnWindowError returns at once while it is null.
  if (window_ != nullptr && !music.playing) OnWindowError(musicPath, true);
}

void MusicPlayer::Stop(const char* musicPath) {
  // Before a start playerWasRunning_ is still false, so started_ is what keeps the user's own
  // player open.
  if (started_ && UsesShellRoute(musicPath) && !playerWasRunning_) ClosePlayer(ProcessFinder());
  if (savedPlayerSetting_ != 0) {
    RestorePlayerSetting(savedPlayerSetting_);
    savedPlayerSetting_ = 0;
  }
}

void MusicPlayer::CloseWindow() {
  CloseMusicWindow(window_);
  window_ = nullptr;
}

void MusicPlayer::OnWindowError(const char* musicPath, bool mayPlayThroughShell) {
  if (window_ == nullptr) return;
  CloseWindow();
  if (musicPath[0] == '\0' || !mayPlayThroughShell) return;
  PlayThroughShell(musicPath);
}
