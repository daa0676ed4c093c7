// The worker of one download: opens the address, reads the body in chunks
// into the slot's buffer and reports each step to the slot's window. It ends
// on the first failure, when the body is complete, when the body passes the
// buffer's limit, when it takes longer than the slot allows, or when the main
// thread cancels it by closing the request handle.
#include <ctime>
#include <optional>

#include "online/DownloadSlot.h"

namespace {

std::uint32_t CalendarSeconds() { return static_cast<std::uint32_t>(std::time(nullptr)); }

void Report(DownloadSlot& slot, FetchNotice notice) {
  if (slot.notifyWindow) {
    PostMessageA(slot.notifyWindow, slot.notifyMessage, static_cast<WPARAM>(notice), static_cast<LPARAM>(slot.number));
  }
}

FetchNotice Fail(DownloadSlot& slot, DWORD error, FetchNotice notice) {
  slot.request.Close();
  slot.error = error;
  slot.state = SlotState::Failed;
  return notice;
}

std::optional<std::uint32_t> ContentLength(HINTERNET request) {
  DWORD length = 0;
  DWORD size = sizeof length;
  DWORD index = 0;
  if (!HttpQueryInfoA(request, HTTP_QUERY_CONTENT_LENGTH | HTTP_QUERY_FLAG_NUMBER, &length, &size, &index)) {
    return std::nullopt;
  }
  return length;
}

// Opens the address into the slot's request, where the main thread can
// close it to cancel the download. The read time-out is set on the request
// itself as well: not every implementation passes the connection's time-out
// on to its requests.
HINTERNET OpenAddress(DownloadSlot& slot) {
  if (!OpenFollowingRedirects(slot.internet, slot.address, slot.openFlags, slot.request)) return nullptr;
  const HINTERNET request = slot.request.Get();
  DWORD timeout = slot.receiveTimeout;
  InternetSetOptionA(request, INTERNET_OPTION_RECEIVE_TIMEOUT, &timeout, sizeof timeout);
  return request;
}

FetchNotice ReadBody(DownloadSlot& slot, HINTERNET request) {
  char block[kDownloadChunkSize];
  for (;;) {
    DWORD read = 0;
    const bool cancelled = slot.request.IsCancelled();
    if (cancelled || !InternetReadFile(request, block, sizeof block, &read)) {
      return Fail(slot, cancelled ? ERROR_INTERNET_OPERATION_CANCELLED : GetLastError(), FetchNotice::ReadFailed);
    }
    if (read == 0) {
      slot.endTime = CalendarSeconds();
      slot.request.Close();
      slot.state = SlotState::Done;
      return FetchNotice::Complete;
    }
    if (!slot.buffer.Append(block, read))
      return Fail(slot, static_cast<DWORD>(E_OUTOFMEMORY), FetchNotice::OutOfMemory);
    slot.endTime = CalendarSeconds();
    Report(slot, FetchNotice::ChunkArrived);
    // A server that trickles its body stays within every read time-out; the
    // whole download still has to arrive in its time.
    if (slot.endTime - slot.startTime > slot.readTimeLimit) {
      return Fail(slot, ERROR_INTERNET_TIMEOUT, FetchNotice::ReadFailed);
    }
  }
}

FetchNotice Fetch(DownloadSlot& slot) {
  slot.state = SlotState::Connecting;
  const HINTERNET request = OpenAddress(slot);
  if (request == nullptr) {
    const DWORD error = GetLastError();
    return Fail(slot, error, slot.request.IsCancelled() ? FetchNotice::ReadFailed : FetchNotice::OpenFailed);
  }
  const std::optional<std::uint32_t> length = ContentLength(request);
  slot.noLength = !length;
  if (!slot.buffer.Start(length)) return Fail(slot, static_cast<DWORD>(E_OUTOFMEMORY), FetchNotice::OutOfMemory);
  Report(slot, FetchNotice::Connected);
  slot.state = SlotState::Reading;
  slot.startTime = CalendarSeconds();
  slot.endTime = slot.startTime;
  return ReadBody(slot, request);
}

}  // namespace

DWORD WINAPI RunDownloadWorker(void* parameter) {
  DownloadSlot& slot = *static_cast<DownloadSlot*>(parameter);
  Report(slot, Fetch(slot));
  return 0;
}
