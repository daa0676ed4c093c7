// Music while saving: started about two seconds after the saver is fully
// visible, never in a preview; the player does the rest.
#include "saver/FadeIn.h"
#include "saver/ProcessState.h"
#include "saver/SaverHost.h"

namespace {

constexpr float kMusicDelaySeconds = 2.0f;

}  // namespace

// Called every loop turn: after the music has started, or when there is
// none, only the first test runs.
void SaverHost::StartMusic() {
  if (music_.HasStarted() || general.musicPath[0] == '\0' || IsPreview()) return;
  if (general.fadeOnOpen && layeredAlpha_ < kOpaqueAlpha) return;
  if (!musicClock_.Get().HasElapsed(kMusicDelaySeconds)) return;
  music_.Start(general.musicPath, g_process.mainWindow, g_process.instance);
}

void SaverHost::StopMusic() { music_.Stop(general.musicPath); }

void SaverHost::CloseMusicPlayer() { music_.CloseWindow(); }

void SaverHost::MusicErrorFallBack() { music_.OnWindowError(general.musicPath, !IsPreview()); }
