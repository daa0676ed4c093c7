// The music page: the song or playlist played while saving, chosen with the
// system's file chooser and cleared with its own button. The path goes
// straight into the general options' musicPath.
#include <windows.h>
#include <commdlg.h>

#include <cstring>

#include "COMMON/EncodedText.h"
#include "config/DialogIds.h"
#include "config/MusicTexts.h"
#include "config/SettingsPage.h"

namespace {

// Description and pattern pairs, the list ending in an empty pair.
constexpr char kMusicFilter[] =
    "All Supported Types\0"
    "*.aif;*.aifc;*.aiff;*.as;*.asf;*.asfs;*.asx;*.au;*.cda;*.it;*.ivf;*.m3u;*.mid;*.midi;*.mod;*.mp2;*.mp3;*.mp4;"
    "*.mpa;*.pls;*.qt;*.ra;*.ram;*.rm;*.rmi;*.s3m;*.snd ;*.voc;*.wav;*.wax;*.wm;*.wma;*.wmd;*.wms;*.wmx;*.wmz;*.wpl;"
    "*.xm;\0"
    "All Files(*.*)\0"
    "*.*\0"
    "\0";

void ShowPath(PageContext& context, HWND page) { SetDlgItemTextA(page, IDC_MUSIC_PATH, context.options.musicPath); }

// The chooser starts at the current path; the path changes only when a file
// is chosen, so a cancelled chooser leaves it as it was.
void Browse(PageContext& context, HWND page) {
  char chosen[kMusicPathCapacity];
  std::memcpy(chosen, context.options.musicPath, sizeof chosen);
  chosen[kMusicPathCapacity - 1] = '\0';
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = page;
  dialog.lpstrFilter = kMusicFilter;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = chosen;
  dialog.nMaxFile = kMusicPathCapacity;
  dialog.lpstrTitle = "Open Song or Playlist File";
  dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
  if (GetOpenFileNameA(&dialog)) std::memcpy(context.options.musicPath, chosen, sizeof chosen);
  ShowPath(context, page);
}

bool IsMusicPage(PageContext& context, HWND window) {
  return window != nullptr && window == context.dialog.pages.PageByTitle(EncodedText(MusicTexts::PageTitle()));
}

bool OnCommand(PageContext& context, HWND window, int control, int) {
  // The effect's page has a list with Clear's id: only this page's counts.
  if (!IsMusicPage(context, window)) return false;
  if (control == IDC_MUSIC_BROWSE) {
    Browse(context, window);
    return true;
  }
  if (control == IDC_MUSIC_CLEAR) {
    std::memset(context.options.musicPath, 0, sizeof context.options.musicPath);
    SetDlgItemTextA(window, IDC_MUSIC_PATH, "");
    return true;
  }
  return false;
}

}  // namespace

const SettingsPage& MusicPage() {
  static const PageTooltip kTooltips[] = {{IDC_MUSIC_PATH, MusicTexts::PathTooltip}};
  static const SettingsPage kPage = {MusicTexts::PageTitle, IDD_MUSIC_PAGE, kTooltips, ShowPath, OnCommand};
  return kPage;
}
