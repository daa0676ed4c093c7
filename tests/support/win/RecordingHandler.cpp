// A stand-in for the programs the system hands links and music files to (web
// browser, mail program, media player), so that tests start none of the real
// ones. Its first argument names a record file; every start appends
// "started", each further argument on a line of its own, and "--".
//
// Built a second time as the media player (RECORDING_PLAYER): that one stays
// running with a top-level window (appending "window" once it has one) until
// it is sent WM_CLOSE, then appends "closed" and ends, or, started with --ignore-close, stays until it is
// terminated.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string g_record;

void Append(const std::string& text) {
  FILE* file = std::fopen(g_record.c_str(), "ab");
  if (!file) return;
  std::fputs(text.c_str(), file);
  std::fclose(file);
}

#ifdef RECORDING_PLAYER
bool g_ignoreClose = false;

LRESULT CALLBACK PlayerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    Append("close asked\n");
    if (g_ignoreClose) return 0;
    Append("closed\n");
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

int RunPlayer() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = PlayerWindowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "RecordingPlayer";
  RegisterClassA(&windowClass);
  const HWND window = CreateWindowExA(0, windowClass.lpszClassName, "Recording player", WS_POPUP, 0, 0, 1, 1, nullptr,
                                      nullptr, windowClass.hInstance, nullptr);
  if (window == nullptr) return 1;
  Append("window\n");
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
  return 0;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  g_record = argv[1];
  std::string entry = "started\n";
  for (int i = 2; i < argc; ++i) {
#ifdef RECORDING_PLAYER
    if (std::strcmp(argv[i], "--ignore-close") == 0) {
      g_ignoreClose = true;
      continue;
    }
#endif
    entry += argv[i];
    entry += "\n";
  }
  Append(entry + "--\n");
#ifdef RECORDING_PLAYER
  return RunPlayer();
#else
  return 0;
#endif
}
