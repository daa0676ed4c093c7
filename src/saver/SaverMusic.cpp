// Music while saving: one song or playlist per process, started about two
// seconds after the saver is fully visible. The media player's own playlists
// go to it through the shell; every other file plays inside the saver in a
// hidden MCI window, which stops when the display powers down. Nothing here
// ever shows a message: music that cannot play simply stays silent.
#include <exception>

#include "config/MediaPlayer.h"
#include "config/MusicRoute.h"
#include "config/MusicTexts.h"
#include "config/MusicWindow.h"
#include "config/ProcessFinder.h"
#include "saver/FadeIn.h"
#include "saver/ProcessState.h"
#include "saver/SaverHost.h"

namespace {

constexpr float kMusicDelaySeconds = 2.0f;

bool IsPreview() { return g_process.runMode == RunMode::Preview; }

bool PlayerRunning(const ProcessFinder& finder) {
  return finder.Find(EncodedText(MusicTexts::PlayerExecutable())).has_value();
}

}  // namespace

// Called every loop turn: after the music has started, or when there is
// none, only the first test runs.
void SaverHost::StartMusic() {
  if (musicStarted_ || general.musicPath[0] == '\0' || IsPreview()) return;
  if (general.fadeOnOpen && LayeredAlpha < kOpaqueAlpha) return;
  if (!musicClock_.Get().HasElapsed(kMusicDelaySeconds)) return;
  musicStarted_ = true;
  try {
    StartMusicOnce();
  } catch (const std::exception&) {
    // No music, and no second attempt.
  }
}

void SaverHost::StartMusicOnce() {
  if (UsesShellRoute(general.musicPath)) {
    const ProcessFinder finder;
    playerWasRunning = PlayerRunning(finder);
    if (playerWasRunning) ClosePlayer(finder);
    savedPlayerSetting = SwitchOffPlayerSetting();
    PlayThroughShell(general.musicPath);
    return;
  }
  const MusicWindow music = CreateMusicWindow(g_process.mainWindow, g_process.instance, general.musicPath);
  MusicPlayer = music.window;
  if (MusicPlayer != nullptr && !music.playing) MusicErrorFallBack();
}

// A player that ran before the saver restarted it stays running; one that
// the saver started is closed again. A run that ended before its music
// started leaves any player alone: it is the user's own. (Music starts only
// with a path and never in a preview.)
void SaverHost::StopMusic() {
  if (musicStarted_ && UsesShellRoute(general.musicPath) && !playerWasRunning) ClosePlayer(ProcessFinder());
  if (savedPlayerSetting != 0) {
    RestorePlayerSetting(savedPlayerSetting);
    savedPlayerSetting = 0;
  }
}

void SaverHost::CloseMusicPlayer() {
  CloseMusicWindow(MusicPlayer);
  MusicPlayer = nullptr;
}

// The MCI window could not play the file: the media player may. Only errors
// of the current music window count, so the player is started once: the
// window is gone after the first, and errors reported while it was still
// being created are judged by its play result instead.
void SaverHost::MusicErrorFallBack() {
  if (MusicPlayer == nullptr) return;
  CloseMusicPlayer();
  if (general.musicPath[0] == '\0' || IsPreview()) return;
  PlayThroughShell(general.musicPath);
}
