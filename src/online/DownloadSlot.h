#pragma once
// One download of the download manager and the reports its worker posts.
//
// The worker thread touches only its own slot. The main thread reads the
// buffer and the state only after the final report; what both threads use
// while the worker runs is the request, which either side may close (whoever
// takes the handle closes it) and the main thread may cancel.

#include <windows.h>
#include <wininet.h>

#include <atomic>
#include <cstdint>

#include "COMMON/OwnedHandle.h"
#include "COMMON/WebRequest.h"
#include "online/DownloadBuffer.h"

inline constexpr int kDownloadSlotCount = 16;
inline constexpr std::size_t kDownloadAddressCapacity = 1024;  // 1023 characters and the terminator
inline constexpr std::size_t kDownloadChunkSize = 4096;

enum class SlotState : std::uint32_t { Free = 0, Assigned = 1, Connecting = 2, Reading = 3, Done = 4, Failed = 5 };

// wParam of the notify message; lParam is the slot number.
enum class FetchNotice : WPARAM {
  OpenFailed = 6,
  OutOfMemory = 7,
  ReadFailed = 8,
  Connected = 10,
  ChunkArrived = 11,
  Complete = 12,
};

struct DownloadSlot {
  std::int32_t number = 0;
  HINTERNET internet = nullptr;  // the manager's handle, not owned
  CancellableRequest request;
  bool noLength = false;  // the server announced no content length
  DownloadBuffer buffer;  // the bytes received, their count and the block's capacity
  char address[kDownloadAddressCapacity] = {};
  DWORD openFlags = 0;
  std::atomic<SlotState> state{SlotState::Free};
  DWORD error = 0;                  // the system's error code, or E_OUTOFMEMORY, after a failure
  std::uint32_t startTime = 0;      // calendar seconds when reading began
  std::uint32_t endTime = 0;        // calendar seconds of the last chunk or the end
  std::uint32_t readTimeLimit = 0;  // seconds a download may take to arrive whole
  DWORD receiveTimeout = 0;         // milliseconds one read may wait for data
  HWND notifyWindow = nullptr;
  UINT notifyMessage = 0;
  OwnedHandle worker;  // the worker thread, owned by the main thread

  // Back to a free slot of that number, as initialised above; closes the
  // worker's handle. Only for a slot whose worker has ended or never ran.
  void Reset(std::int32_t slotNumber) {
    number = slotNumber;
    internet = nullptr;
    request.Reset();
    noLength = false;
    buffer.Release();
    address[0] = '\0';
    openFlags = 0;
    state = SlotState::Free;
    error = 0;
    startTime = 0;
    endTime = 0;
    readTimeLimit = 0;
    receiveTimeout = 0;
    notifyWindow = nullptr;
    notifyMessage = 0;
    worker.Close();
  }
};

// The worker thread's procedure; its parameter is the slot.
DWORD WINAPI RunDownloadWorker(void* slot);
