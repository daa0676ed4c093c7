// The download machinery of the manager: the connection, the slots and their
// workers. The update check that uses it lives in UpdateCheck.cpp.
#include "online/DownloadManager.h"

#include <cstring>

#include "online/AutoDial.h"

namespace {

void SetTimeout(HINTERNET handle, DWORD option, DWORD milliseconds) {
  InternetSetOptionA(handle, option, &milliseconds, sizeof milliseconds);
}

}  // namespace

DownloadManager::DownloadManager(double programVersion)
    : plan(DefaultUpdateCheckPlan()), programVersion_(programVersion) {
  for (int i = 0; i < kDownloadSlotCount; ++i) {
    slots_[static_cast<std::size_t>(i)] = std::make_unique<DownloadSlot>();
    slots_[static_cast<std::size_t>(i)]->Reset(i);
  }
  SetAutoDial(false, &diallingWasOn_, true);
}

// The process ends right after: a cancelled worker still inside a read is
// not waited for, since the system shows the user's desktop again only once
// the saver's process has gone. The process end stops such a worker.
DownloadManager::~DownloadManager() {
  CloseAllWithin(0);
  if (timerWindow_) KillTimer(timerWindow_, kUpdateCheckTimer);
  RestoreAutoDial();
}

bool DownloadManager::OpenConnection(const char* agent) {
  CloseAll();
  internet_ = InternetHandle(InternetOpenA(agent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  if (!internet_) return false;
  // A server that stops answering must not hold a worker for long: a
  // cancelled worker is waited for while the saver runs.
  SetTimeout(internet_.Get(), INTERNET_OPTION_CONNECT_TIMEOUT, plan.connectTimeout);
  SetTimeout(internet_.Get(), INTERNET_OPTION_SEND_TIMEOUT, plan.receiveTimeout);
  SetTimeout(internet_.Get(), INTERNET_OPTION_RECEIVE_TIMEOUT, plan.receiveTimeout);
  return true;
}

int DownloadManager::StartDownload(HWND notifyWindow, UINT message, const char* address, bool cached) {
  if (!internet_ || address == nullptr || std::strlen(address) >= kDownloadAddressCapacity) return -1;
  for (const auto& owned : slots_) {
    DownloadSlot& slot = *owned;
    if (slot.state != SlotState::Free) continue;
    slot.state = SlotState::Assigned;
    slot.internet = internet_.Get();
    slot.notifyWindow = notifyWindow;
    slot.notifyMessage = message;
    std::strcpy(slot.address, address);
    slot.openFlags = cached ? 0 : kUncachedOpenFlags;
    slot.readTimeLimit = plan.readTimeLimit;
    slot.receiveTimeout = plan.receiveTimeout;
    slot.worker = OwnedHandle(CreateThread(nullptr, 0, RunDownloadWorker, &slot, 0, nullptr));
    if (!slot.worker) {
      slot.Reset(slot.number);
      return -1;
    }
    return slot.number;
  }
  return -1;
}

bool DownloadManager::CloseDownload(int slotNumber) {
  if (!internet_ || slotNumber < 0 || slotNumber >= kDownloadSlotCount) return false;
  if (slots_[static_cast<std::size_t>(slotNumber)]->state == SlotState::Free) return false;
  FreeSlot(slotNumber, plan.cancelWait);
  return true;
}

// Closing the request handle makes a read in progress fail, so the worker
// ends; its buffer is released only once the thread is gone. Some
// implementations let a read wait for data or its time-out even so; such a
// worker, still running after the wait, keeps its slot for the rest of the
// process, and the number gets a fresh slot.
bool DownloadManager::FreeSlot(int slotNumber, DWORD wait) {
  auto& owned = slots_[static_cast<std::size_t>(slotNumber)];
  DownloadSlot& slot = *owned;
  slot.request.Cancel();
  if (slot.worker) {
    if (WaitForSingleObject(slot.worker.Get(), plan.receiveTimeout < wait ? plan.receiveTimeout : wait) !=
        WAIT_OBJECT_0) {
      static_cast<void>(owned.release());
      owned = std::make_unique<DownloadSlot>();
      owned->Reset(slotNumber);
      return false;
    }
  }
  slot.Reset(slotNumber);
  return true;
}

void DownloadManager::CloseAll() { CloseAllWithin(plan.cancelWait); }

// A worker left running may still open or read through the connection, so
// the connection is then left to the process end as well.
void DownloadManager::CloseAllWithin(DWORD wait) {
  bool workerLeft = false;
  for (int i = 0; i < kDownloadSlotCount; ++i) {
    if (slots_[static_cast<std::size_t>(i)]->state != SlotState::Free && !FreeSlot(i, wait)) workerLeft = true;
  }
  if (workerLeft) {
    static_cast<void>(internet_.Release());
  } else {
    internet_.Close();
  }
}

void DownloadManager::SwitchAutoDialOff() {
  if (SetAutoDial(false, nullptr, false)) diallingSwitched_ = true;
}

// Only a setting this object changed is put back, so a change the user makes
// meanwhile (in a settings run, say) is kept.
void DownloadManager::RestoreAutoDial() {
  if (!diallingSwitched_) return;
  SetAutoDial(diallingWasOn_, nullptr, false);
  diallingSwitched_ = false;
}
