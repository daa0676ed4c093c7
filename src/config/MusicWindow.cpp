#include "config/MusicWindow.h"

#include <vfw.h>

namespace {

constexpr DWORD kMusicWindowStyle =
    WS_CHILD | MCIWNDF_NOMENU | MCIWNDF_NOERRORDLG | MCIWNDF_NOTIFYERROR | MCIWNDF_NOTIFYMODE | MCIWNDF_NOTIFYANSI;

}  // namespace

MusicWindow CreateMusicWindow(HWND owner, HINSTANCE instance, const char* musicPath) {
  MusicWindow music;
  music.window = MCIWndCreateA(owner, instance, kMusicWindowStyle, musicPath);
  if (music.window == nullptr) return music;
  // Some implementations show the window whatever its style says.
  ShowWindow(music.window, SW_HIDE);
  music.playing = MCIWndPlayFrom(music.window, 0) == 0;
  return music;
}

void CloseMusicWindow(HWND window) {
  if (window == nullptr || !IsWindow(window)) return;
  MCIWndStop(window);
  MCIWndDestroy(window);
}
