/*
 * Opens an address by repeated single opens with automatic redirects switched off: each handle is
 * put into the CancellableRequest, its status is read, and a redirect's target is resolved before
 * that request is closed and the next one opened. Another thread can cancel through the two
 * atomics, the handle and the flag, and the order in which Hold and Cancel touch them matters.
 */
#include "COMMON/WebRequest.h"

#include <string>

namespace {

constexpr DWORD kAddressCapacity = INTERNET_MAX_URL_LENGTH + 1;

bool IsRedirect(HINTERNET request) {
  const DWORD status = ResponseStatus(request);
  return status == HTTP_STATUS_MOVED || status == HTTP_STATUS_REDIRECT || status == HTTP_STATUS_REDIRECT_METHOD ||
         status == HTTP_STATUS_REDIRECT_KEEP_VERB || status == HTTP_STATUS_PERMANENT_REDIRECT;
}

// Where a redirect points, resolved against the address it answered; empty
// when it names nothing usable.
std::string RedirectTarget(HINTERNET request, const std::string& from) {
  char location[kAddressCapacity] = {};
  DWORD size = sizeof location;
  DWORD index = 0;
  if (!HttpQueryInfoA(request, HTTP_QUERY_LOCATION, location, &size, &index)) return {};
  char target[kAddressCapacity] = {};
  DWORD length = sizeof target;
  if (!InternetCombineUrlA(from.c_str(), location, target, &length, 0)) return {};
  return target;
}

// The scheme of an address, lower case: what comes before its first colon.
std::string SchemeOf(const std::string& address) {
  // Without a colon, find returns npos and the whole address counts as the scheme.
  std::string scheme = address.substr(0, address.find(':'));
  for (char& c : scheme) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return scheme;
}

bool Refuse(DWORD error) {
  SetLastError(error);
  return false;
}

}  // namespace

DWORD ResponseStatus(HINTERNET request) {
  DWORD status = 0;
  DWORD size = sizeof status;
  // The 0 of a failed query matches no redirect code, so IsRedirect then answers false.
  if (!HttpQueryInfoA(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr)) return 0;
  return status;
}

bool CancellableRequest::Hold(HINTERNET request) {
  handle_ = request;
  // A cancel that came meanwhile either took the handle or is seen here.
  if (!cancelled_) return true;
  Close();
  return false;
}

void CancellableRequest::Close() {
  // The exchange gives the handle to one thread only; a second caller gets null and closes
  // nothing.
  if (HINTERNET handle = handle_.exchange(nullptr)) InternetCloseHandle(handle);
}

void CancellableRequest::Cancel() {
  // The flag goes up before the handle is taken. In the other order, Hold could store a new handle
  // after the exchange and still read false, leaving it open.
  cancelled_ = true;
  Close();
}

void CancellableRequest::Reset() {
  Close();
  cancelled_ = false;
}

bool OpenFollowingRedirects(HINTERNET internet, const char* address, DWORD flags, CancellableRequest& request) {
  const std::string scheme = SchemeOf(address);
  std::string current = address;
  for (int redirects = 0;; ++redirects) {
    const HINTERNET opened =
        InternetOpenUrlA(internet, current.c_str(), nullptr, 0, flags | INTERNET_FLAG_NO_AUTO_REDIRECT, 0);
    if (opened == nullptr) return false;
    if (!request.Hold(opened)) return Refuse(ERROR_INTERNET_OPERATION_CANCELLED);
    if (!IsRedirect(opened)) return true;
    // Read while the request is open, as the Location header is queried through its handle.
    const std::string next = RedirectTarget(opened, current);
    request.Close();
    // With the limit at 5, redirects counts 0 to 4 for those followed, and a sixth redirect answer
    // is refused.
    if (redirects == kMostRedirects || next.empty() || SchemeOf(next) != scheme) {
      return Refuse(ERROR_HTTP_REDIRECT_FAILED);
    }
    current = next;
  }
}
