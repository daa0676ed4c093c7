#include "updater/FetchedText.h"

#include "COMMON/WebRequest.h"

namespace {

bool IsSuccess(DWORD status) { return status >= HTTP_STATUS_OK && status < HTTP_STATUS_AMBIGUOUS; }

}  // namespace

HRESULT FetchText(HINTERNET internet, const char* address, char* buffer, std::size_t capacity) {
  if (buffer == nullptr || capacity == 0) return E_POINTER;
  buffer[0] = '\0';
  CancellableRequest request;
  if (!OpenFollowingRedirects(internet, address, kUncachedOpenFlags, request)) return E_FAIL;
  const DWORD status = ResponseStatus(request.Get());
  if (status != 0 && !IsSuccess(status)) return E_FAIL;
  // Each read may fill the buffer up to its last byte: a body that reaches
  // it leaves no room for the terminator and does not fit.
  std::size_t received = 0;
  for (;;) {
    DWORD read = 0;
    if (!InternetReadFile(request.Get(), buffer + received, static_cast<DWORD>(capacity - received), &read)) {
      buffer[0] = '\0';
      return E_FAIL;
    }
    if (read == 0) break;
    received += read;
    if (received >= capacity) {
      buffer[0] = '\0';
      return E_OUTOFMEMORY;
    }
  }
  buffer[received] = '\0';
  return S_OK;
}
