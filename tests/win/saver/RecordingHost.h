#pragma once
// A saver host for runs inside a test process: it records the hook calls of
// a run, replaces the options the run loaded from the registry by the
// defaults and whatever the test sets, and
// plays a script from AdvanceFrame (post input, look at the window, end the
// run). A run that the script does not end ends after a frame limit, so a
// failing test cannot hang.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "saver/ProcessState.h"
#include "saver/SaverHost.h"

class RecordingHost : public SaverHost {
 public:
  // One call of a hook, with the window it was given and whether that window
  // still existed.
  struct Call {
    std::string hook;
    HWND window;
    bool windowAlive;
    bool hasDC;
    bool windowVisible;
  };

  // Frame numbers start at 1. A negative result ends the loop.
  using FrameScript = std::function<HRESULT(RecordingHost& host, HWND window, int frame)>;

  std::function<void(RecordingHost& host)> configure;  // applied in OnRunStart
  FrameScript script;
  HRESULT sceneResult = S_OK;
  HRESULT initGLResult = S_OK;
  int frameLimit = 1000;
  LRESULT (*filter)(UINT message) = nullptr;  // a FilterWindowMessage of the test's
  // Other test programs may open windows meanwhile and take the activation,
  // which would end a full-screen run; only tests of that rule let it through.
  bool keepActivation = true;

  std::vector<Call> calls;
  int frames = 0;
  int paints = 0;
  int closeMessages = 0;  // WM_CLOSE messages the window received
  bool hitFrameLimit = false;

  // The names of the recorded hooks other than the one ignored, each run of
  // repeated calls kept as one entry.
  std::vector<std::string> HookSequence(const std::string& ignored = "RenderScene") const {
    std::vector<std::string> sequence;
    for (const Call& call : calls) {
      if (call.hook == ignored) continue;
      if (sequence.empty() || sequence.back() != call.hook) sequence.push_back(call.hook);
    }
    return sequence;
  }

  // The first recorded call of a hook, or null.
  const Call* FirstCall(const std::string& hook) const {
    for (const Call& call : calls) {
      if (call.hook == hook) return &call;
    }
    return nullptr;
  }

  // Runs DoSaver in the given mode, as the program entry would.
  void Run(RunMode mode, HWND parent = nullptr) {
    g_process.runMode = mode;
    g_process.instance = GetModuleHandleA(nullptr);
    g_process.mainObject = this;
    DoSaver(parent, SW_SHOWNORMAL);
    g_process.mainObject = nullptr;
  }

  void OnRunStart() override {
    Record("OnRunStart", nullptr, nullptr);
    general = GeneralOptions{};
    general.frameRateIndex = 4;  // 100 frames per second, unless the test says otherwise
    if (configure) configure(*this);
  }
  HRESULT CreateScene(HWND window, HDC dc) override {
    Record("CreateScene", window, dc);
    return sceneResult;
  }
  HRESULT InitGL(HWND window, HDC dc) override {
    Record("InitGL", window, dc);
    return initGLResult;
  }
  HRESULT AdvanceFrame(HWND window, HDC dc) override {
    Record("AdvanceFrame", window, dc);
    ++frames;
    if (frames >= frameLimit) {
      hitFrameLimit = true;
      return E_FAIL;
    }
    return script ? script(*this, window, frames) : S_OK;
  }
  HRESULT RenderScene(HWND window, HDC dc) override {
    Record("RenderScene", window, dc);
    ++paints;
    return S_OK;
  }
  HRESULT ShutdownGL(HWND window, HDC dc) override {
    Record("ShutdownGL", window, dc);
    return S_OK;
  }
  void OnDisplayPowerDown() override { Record("OnDisplayPowerDown", nullptr, nullptr); }
  LRESULT FilterWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM) override {
    if (message == WM_CLOSE) ++closeMessages;
    if (keepActivation && (message == WM_ACTIVATE || message == WM_ACTIVATEAPP) && wParam == 0) return 1;
    return filter ? filter(message) : 0;
  }

 private:
  void Record(const char* hook, HWND window, HDC dc) {
    calls.push_back(Call{hook, window, window != nullptr && IsWindow(window) != FALSE, dc != nullptr,
                         window != nullptr && IsWindowVisible(window) != FALSE});
  }
};
