#pragma once
// Downloads on worker threads, and the saver's one use of them: the
// background check for a newer version of the program.
//
// Up to 16 downloads run at once, each in a slot served by its own worker
// thread, which reports by posting a message to a window. The manager, its
// timer and its handles are used on the main thread only.
//
// The update check: a few minutes into a full-screen run, and only when the
// computer is already online, the update text is fetched with automatic
// dialling switched off; the product's newest version is stored in the
// settings (entry 75) and the check marked done (entry 78), after which no
// run checks again. A failed connection is tried twice more, 10 to 11
// minutes apart.

#include <windows.h>

#include <array>
#include <memory>
#include <string>

#include "COMMON/InternetHandle.h"
#include "online/DownloadSlot.h"
#include "online/UpdateCheckPlan.h"

inline constexpr UINT FetchNotifyMessage = WM_USER + 284;
inline constexpr UINT_PTR kUpdateCheckTimer = 2978;

class DownloadManager {
 public:
  // The version is the one the agent text names.
  explicit DownloadManager(double programVersion);
  ~DownloadManager();
  DownloadManager(const DownloadManager&) = delete;
  DownloadManager& operator=(const DownloadManager&) = delete;

  // Closes every slot and any open connection, then opens a new connection
  // with the agent text and the system's proxy settings. True when opened.
  bool OpenConnection(const char* agent);
  // Starts a worker for the address in the first free slot; its reports go
  // to the window as `message`. The slot number, or -1 when there is no
  // connection, no free slot, or the address does not fit a slot.
  int StartDownload(HWND notifyWindow, UINT message, const char* address, bool cached);
  // Ends a download, cancelling it if its worker still reads, and frees its
  // slot. False when there is no connection or the slot is free. A worker
  // that has not ended within the plan's cancel wait after the cancel keeps
  // its slot's memory for the rest of the process, and the number gets a
  // fresh slot.
  bool CloseDownload(int slotNumber);
  // Frees every slot and closes the connection (which a worker left running
  // keeps for the rest of the process).
  void CloseAll();

  // The saver window's messages: acts on the update-check timer and on the
  // download reports.
  void HandleWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // Sets the update-check timer on the saver window, unless a check has
  // succeeded before or the computer is offline.
  void ScheduleUpdateCheck(HWND saverWindow);
  // The saver window was replaced by `fresh` (the plain window after the
  // fade-in): a pending update-check timer moves to it with the time it has
  // left, and a later retry is set on it. Downloads already running go on
  // reporting to the window they were started for.
  void MoveToWindow(HWND fresh);

  const DownloadSlot& Slot(int number) const { return *slots_[static_cast<std::size_t>(number)]; }
  int RetriesLeft() const { return retriesLeft_; }
  bool IsConnectionOpen() const { return static_cast<bool>(internet_); }

  UpdateCheckPlan plan;

 private:
  // Cancels the slot's download and frees the slot, waiting up to `wait`
  // milliseconds for its worker; false when the worker was left running.
  bool FreeSlot(int slotNumber, DWORD wait);
  void CloseAllWithin(DWORD wait);
  void ArmUpdateTimer(HWND window, UINT delay);
  void OnUpdateTimer(HWND window);
  void OnFetchNotice(FetchNotice notice, int slotNumber);
  void StoreLatestVersion(const DownloadSlot& slot);
  void RestoreAutoDial();
  void SwitchAutoDialOff();

  double programVersion_;
  InternetHandle internet_;
  // Each slot on its own, so that a worker that does not end in time can be
  // left its slot for the rest of the process (see CloseDownload).
  std::array<std::unique_ptr<DownloadSlot>, kDownloadSlotCount> slots_;
  HWND timerWindow_ = nullptr;
  bool timerPending_ = false;  // the update-check timer is set and has not fired
  DWORD timerDue_ = 0;         // tick count at which it fires
  int retriesLeft_ = 3;
  bool diallingWasOn_ = false;
  bool diallingSwitched_ = false;  // this object turned automatic dialling off
};
