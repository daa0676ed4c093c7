#pragma once
// The base of the one main object: the general options, the run's state flags
// and fade state, and the fifteen virtual operations through which the effect
// plugs into the framework. The base versions of the operations do nothing and
// return 0, so a bare host runs as an empty black window.
//
// The operations are declared in their slot order; keep it when adding any.

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "COMMON/SystemLibrary.h"
#include "config/GeneralOptions.h"
#include "config/MusicPlayer.h"
#include "config/SettingsDialogState.h"
#include "config/SettingsPage.h"
#include "generated/Release.h"
#include "online/DownloadManager.h"
#include "saver/DisplayMonitors.h"
#include "saver/DisplayPowerNotice.h"
#include "saver/ExitRules.h"
#include "saver/FramePacing.h"
#include "saver/Password.h"
#include "saver/Stopwatch.h"

class WindowDC;
struct SaverWindowLayout;

class SaverHost {
 public:
  SaverHost();
  SaverHost(const SaverHost&) = delete;
  SaverHost& operator=(const SaverHost&) = delete;

  // Slot 0: reads or writes the effect's options from firstEntry on.
  virtual int PersistOptions(HWND window, bool save, HKEY key, int group, int firstEntry);
  // Slot 1.
  virtual ~SaverHost();
  // Slot 2: builds the scene once per run; a negative result ends the run.
  virtual HRESULT CreateScene(HWND window, HDC dc);
  // Slot 3: creates the OpenGL context and sets the GL state.
  virtual HRESULT InitGL(HWND window, HDC dc);
  // Slot 4: advances the scene by the elapsed time and draws it; negative ends the loop.
  virtual HRESULT AdvanceFrame(HWND window, HDC dc);
  // Slot 5: draws the scene and swaps the buffers.
  virtual HRESULT RenderScene(HWND window, HDC dc);
  // Slot 6: releases GL objects and the context.
  virtual HRESULT ShutdownGL(HWND window, HDC dc);
  // Slot 7: resets the effect's options; both arguments are ignored.
  virtual void SetDefaults(HWND window, int reserved);
  // Slot 8: first for every settings-dialog message; 1 means handled.
  virtual INT_PTR AddSettingsPages(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  // Slot 9: last for every settings-dialog message; its result is the dialog's.
  virtual INT_PTR SettingsPageProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  // Slot 10: fits the viewport to the client area.
  virtual void Resize(HWND window);
  // Slot 11: called once before the saver window class is registered.
  virtual void OnRunStart();
  // Slot 12: first for every saver-window message; 1 means handled.
  virtual LRESULT FilterWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // Slot 13: the display is powering down.
  virtual void OnDisplayPowerDown();
  // Slot 14: the version text.
  virtual std::string VersionText();

  // The saver run of the preview and full-screen modes: creates the saver
  // window, lets the effect build its scene, runs the message loop that draws
  // whenever no message waits, and tears everything down when the loop ends.
  void DoSaver(HWND parent, int showCommand);
  // The saver window's messages: exit rules, painting, power-down.
  LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // Music while saving: started once per run from the loop, stopped at its end.
  void StartMusic();
  void StopMusic();
  // Loads (save false) or saves all options in the settings key: the general
  // ones, then the effect's from entry 100 on. A load resets the effect's
  // options to their defaults first.
  bool PersistSettings(HWND window, bool save, int group);
  // Every message of the Settings dialog and of its pages.
  INT_PTR SettingsDialogMethod(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // Where the About page's support e-mail gets the system report.
  void SetSystemReport(SystemReportSource report) { settings_.systemReport = std::move(report); }

  // The run's state, as the window procedure and the loop leave it.
  bool IsPaused() const { return paused_; }
  bool IsInactive() const { return inactive_; }
  std::int32_t LayeredAlpha() const { return layeredAlpha_; }
  const ExitRules& Exit() const { return exitRules_; }

  // Test seams: the fade-in clock's time source (before the run uses it), the
  // grace period without password, and the password check.
  void SetFadeClockSource(const ClockSource& source) { fadeClock_.SetSource(source); }
  void SetPasswordGraceSeconds(std::uint32_t seconds) { exitRules_.passwordGraceSeconds = seconds; }
  void SetPasswordCheck(BOOL (*check)(HWND window)) { passwordCheck_ = check; }

  GeneralOptions general;

 protected:
  // The Settings dialog of a configuration run, for the effect's page.
  SettingsDialogState& Settings() { return settings_; }

 private:
  // What the dialog's pages work on: the general options, the dialog, the version text.
  PageContext DialogPageContext();

  // Start-up steps that can end the run; false when it ends.
  bool PrepareWindowLayout(HWND parent, SaverWindowLayout& layout);
  void ActivateRunningSaver(const SaverWindowLayout& layout);
  void BeginFadeIn(HWND window);
  void EndFadeAndPowerNotice();
  void RunMessageLoop(WindowDC& dc, const SaverWindowLayout& layout, int showCommand);
  // One fade-in step; false when the plain window replacing the faded one
  // or its context could not be made, which ends the run.
  bool FadeInStep(WindowDC& dc, const SaverWindowLayout& layout, int showCommand);
  bool ReplaceWithPlainWindow(WindowDC& dc, const SaverWindowLayout& layout, int showCommand);
  void ApplyLayeredAlpha(HWND window, std::int32_t alpha) const;

  void RequestExit(HWND window);
  LRESULT OnPaint(HWND window, WPARAM wParam, LPARAM lParam);
  LRESULT OnClose(HWND window, WPARAM wParam, LPARAM lParam);
  LRESULT OnSystemCommand(HWND window, WPARAM wParam, LPARAM lParam);
  LRESULT OnMouseMove(HWND window, WPARAM wParam, LPARAM lParam);
  void OnDisplayChange(HWND window);
  void FollowDesktopChanges();
  void OnPowerSetting(const POWERBROADCAST_SETTING& setting);
  void OnDisplayPower(bool on);
  bool PasswordAllowsClose(HWND window);
  // Music steps of the window procedure: the display powers down, or the
  // music window reports an error.
  void CloseMusicPlayer();
  void MusicErrorFallBack();

  SettingsDialogState settings_;  // the Settings dialog of a configuration run
  MusicPlayer music_;             // music of the run, started once per process
  // The background check for a newer version during a full-screen run.
  DownloadManager downloadManager_{kProgramVersion};

  bool paused_ = true;                  // nothing is drawn until CreateScene has succeeded
  bool inactive_ = false;               // display powered down, or not painted since creation
  std::int32_t layeredAlpha_ = 0;       // opacity 0..255 of the fading full-screen window
  SystemLibrary layeredWindowLibrary_;  // provides the opacity routine during the fade-in
  // The fade-in clock, started by the first fade step.
  FirstUseStopwatch fadeClock_;

  // Input and close state of the saver window.
  ExitRules exitRules_;
  // Asked before a full-screen close after the grace period; nonzero allows it.
  BOOL (*passwordCheck_)(HWND window) = VerifyPassword;

  // Started at their first use; they live as long as the object.
  std::optional<FramePacer> framePacer_;
  FirstUseStopwatch musicClock_;
  // The desktop the full-screen window was last fitted to, and when the
  // loop last compared it with the current one (tick count, ms).
  // Only while the loop runs does the window follow the desktop.
  DesktopLayout fittedDesktop_;
  std::uint32_t desktopCheckTick_ = 0;
  bool followsDesktop_ = false;
  // The full-screen window's registration for display power changes.
  DisplayPowerNotice displayPowerNotice_;
};
