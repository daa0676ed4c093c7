#pragma once
// Music while saving, for one process: one song or playlist, started once.
// The media player's own playlists go to it through the shell; every other
// file plays in a hidden MCI window, which stops when the display powers
// down. Nothing here ever shows a message: music that cannot play simply
// stays silent. When to start is the saver's business.

#include <windows.h>

#include <cstdint>

class MusicPlayer {
 public:
  MusicPlayer() = default;
  // A music window still open (its saver window outlived the run) goes with the player.
  ~MusicPlayer() { CloseWindow(); }
  MusicPlayer(const MusicPlayer&) = delete;
  MusicPlayer& operator=(const MusicPlayer&) = delete;

  // Starts the music of the path, the MCI window as a child of owner; the
  // first call only: a failed start is not tried again.
  void Start(const char* musicPath, HWND owner, HINSTANCE instance);
  bool HasStarted() const { return started_; }

  // The end of the run: a player that ran before the saver restarted it
  // stays running; one that the saver started is closed again. A run that
  // ended before its music started leaves any player alone: it is the
  // user's own. The player's setting is restored.
  void Stop(const char* musicPath);

  // Stops and destroys the MCI window, if there is one.
  void CloseWindow();

  // The MCI window could not play the file: the media player may, when
  // mayPlayThroughShell. Only errors of the current music window count, so
  // the player is started once: the window is gone after the first, and
  // errors reported while it was still being created are judged by its play
  // result instead.
  void OnWindowError(const char* musicPath, bool mayPlayThroughShell);

 private:
  void StartOnce(const char* musicPath, HWND owner, HINSTANCE instance);

  HWND window_ = nullptr;                 // hidden MCI window playing the file; null when none
  bool playerWasRunning_ = false;         // the media player ran before the shell route started it
  std::uint32_t savedPlayerSetting_ = 0;  // player setting switched off at the start; 0: nothing to restore
  bool started_ = false;                  // Start has been called
};
