// Music while saving. This build plays none: the operations are called where
// the run and the window procedure need them, and do nothing.
#include "saver/SaverHost.h"

void SaverHost::StartMusic() {}
void SaverHost::StopMusic() {}
void SaverHost::CloseMusicPlayer() {}
void SaverHost::MusicErrorFallBack() {}
