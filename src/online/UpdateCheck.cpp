// The background update check of a full-screen run, on top of the download
// manager: the timer, the download of the update text, the retry after a
// failed connection and the storing of the newest version.
#include <cstddef>
#include <string>

#include "COMMON/EncodedText.h"
#include "COMMON/FormattedText.h"
#include "COMMON/ProductTexts.h"
#include "config/GeneralOptionTable.h"
#include "config/GeneralOptions.h"
#include "config/SettingsStore.h"
#include "online/DownloadManager.h"
#include "online/OnlineTexts.h"
#include "online/UpdateText.h"

namespace {

constexpr int kSettingsGroup = 0;
// The version found is stored as the general option that holds it.
static_assert(kVersionValueCapacity == kVersionTextCapacity);

// The entry's presence is the mark, whatever a hand or an older version
// stored in it.
bool CheckHasSucceededBefore() {
  return StoredValueExists(HKEY_CURRENT_USER, SettingsKeyPath().c_str(), kSettingsGroup, kUpdateCheckDoneEntry);
}

// A delay of `base` milliseconds and up to `spread` more, so that many
// machines started at the same hour do not all ask at the same moment.
UINT SpreadDelay(UINT base, UINT spread) { return spread == 0 ? base : base + GetTickCount() % spread; }

std::string AgentText(double programVersion) {
  return FormatEncoded(OnlineTexts::AgentFormat(), OnlineTexts::kAgentProtocol, programVersion);
}

std::string SectionMarker() {
  return FormatEncoded(OnlineTexts::SectionMarkerFormat(), EncodedText(ProductTexts::ProductName()).Text());
}

}  // namespace

void DownloadManager::ScheduleUpdateCheck(HWND saverWindow) {
  if (CheckHasSucceededBefore()) return;
  // The check never dials: without a connection now, this run does not look.
  if (plan.isConnected == nullptr || !plan.isConnected()) return;
  ArmUpdateTimer(saverWindow, SpreadDelay(plan.firstDelay, plan.firstDelaySpread));
}

void DownloadManager::MoveToWindow(HWND fresh) {
  if (timerWindow_ == nullptr || timerWindow_ == fresh) return;
  if (timerPending_) {
    KillTimer(timerWindow_, kUpdateCheckTimer);
    const auto left = static_cast<LONG>(timerDue_ - GetTickCount());
    ArmUpdateTimer(fresh, left > 0 ? static_cast<UINT>(left) : 0);
  }
  timerWindow_ = fresh;
}

void DownloadManager::ArmUpdateTimer(HWND window, UINT delay) {
  timerWindow_ = window;
  timerDue_ = GetTickCount() + delay;
  timerPending_ = SetTimer(window, kUpdateCheckTimer, delay, nullptr) != 0;
}

void DownloadManager::HandleWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && wParam == kUpdateCheckTimer && window == timerWindow_) {
    KillTimer(window, kUpdateCheckTimer);
    timerPending_ = false;
    OnUpdateTimer(window);
  } else if (message == FetchNotifyMessage) {
    OnFetchNotice(static_cast<FetchNotice>(wParam), static_cast<int>(lParam));
  }
}

void DownloadManager::OnUpdateTimer(HWND window) {
  SwitchAutoDialOff();
  // Without a connection nothing starts, and dialling stays off until the
  // object goes.
  if (OpenConnection(AgentText(programVersion_).c_str()))
    StartDownload(window, FetchNotifyMessage, plan.updateAddress.c_str(), false);
}

void DownloadManager::OnFetchNotice(FetchNotice notice, int slotNumber) {
  if (slotNumber < 0 || slotNumber >= kDownloadSlotCount) return;
  const DownloadSlot& slot = Slot(slotNumber);
  // A report that arrives after its slot was closed is stale.
  const SlotState state = slot.state;
  if (state != SlotState::Done && state != SlotState::Failed) return;
  switch (notice) {
    case FetchNotice::OpenFailed:
      if (retriesLeft_-- > 1 && timerWindow_) {
        ArmUpdateTimer(timerWindow_, SpreadDelay(plan.retryDelay, plan.retryDelaySpread));
      }
      [[fallthrough]];
    case FetchNotice::OutOfMemory:
    case FetchNotice::ReadFailed:
      CloseAll();
      RestoreAutoDial();
      break;
    case FetchNotice::Complete:
      if (plan.updateAddress == slot.address) StoreLatestVersion(slot);
      CloseDownload(slotNumber);
      break;
    default: break;
  }
}

// Nothing is stored from a text without the signature or the product's
// section, so a later run checks again.
void DownloadManager::StoreLatestVersion(const DownloadSlot& slot) {
  const std::string marker = SectionMarker();
  EncodedText signature(OnlineTexts::Signature());
  EncodedText label(OnlineTexts::VersionLabel());
  const UpdateTextFormat format{signature.Text(), marker, label.Text()};
  const auto latest = ReadLatestVersion(std::string_view(slot.buffer.Data(), slot.buffer.Received()), format);
  if (!latest) return;
  char text[kVersionValueCapacity] = {};
  latest->copy(text, sizeof text - 1);
  std::int32_t done = 1;
  const std::string key = SettingsKeyPath();
  constexpr const OptionRow& stored = GeneralRow(offsetof(GeneralOptions, latestVersion));
  AccessStoredValue(true, HKEY_CURRENT_USER, key.c_str(), kSettingsGroup, stored.entry, nullptr, nullptr, text,
                    stored.capacity);
  AccessStoredValue(true, HKEY_CURRENT_USER, key.c_str(), kSettingsGroup, kUpdateCheckDoneEntry, &done, nullptr,
                    nullptr, 0);
}
