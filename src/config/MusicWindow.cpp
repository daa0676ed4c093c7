#include "config/MusicWindow.h"

#include <vfw.h>

namespace {

constexpr DWORD kMusicWindowStyle =
    WS_CHILD | MCIWNDF_NOMENU | MCIWNDF_NOERRORDLG | MCIWNDF_NOTIFYERROR | MCIWNDF_NOTIFYMODE | MCIWNDF_NOTIFYANSI;

}  // namespace

MusicWindow CreateMusicWindow(HWND owner, HINSTANCE instance, const char* musicPath) {
  MusicWindow music;
  // MCIWndCreate adds WS_VISIBLE to a child's style, so the window would show
  // over the saver until hidden; created from its class it keeps this style
  // and is never shown.
  if (!MCIWndRegisterClass()) return music;
  music.window =
      CreateWindowExA(0, MCIWND_WINDOW_CLASS, "", kMusicWindowStyle, 0, 0, 0, 0, owner, nullptr, instance, nullptr);
  if (music.window == nullptr) return music;
  MCIWndOpen(music.window, musicPath, 0);
  music.playing = MCIWndPlayFrom(music.window, 0) == 0;
  return music;
}

void CloseMusicWindow(HWND window) {
  if (window == nullptr || !IsWindow(window)) return;
  MCIWndStop(window);
  MCIWndDestroy(window);
}
