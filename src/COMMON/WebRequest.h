#pragma once
// Opening an address on the web, the same way in both programs. Redirects are
// followed by hand, at most kMostRedirects of them, and each only to an
// address of the scheme the first one has: https stays https, and a server
// that redirects to itself costs a handful of requests instead of thousands.

#include <windows.h>
#include <wininet.h>

#include <atomic>

inline constexpr int kMostRedirects = 5;

// Opening flags for a download that neither comes from nor goes to the
// system's cache.
inline constexpr DWORD kUncachedOpenFlags =
    INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_PRAGMA_NOCACHE;

// The open request of one download, which another thread may cancel. The
// handle is closed once, by whichever thread takes it first.
class CancellableRequest {
 public:
  CancellableRequest() = default;
  ~CancellableRequest() { Close(); }
  CancellableRequest(const CancellableRequest&) = delete;
  CancellableRequest& operator=(const CancellableRequest&) = delete;

  // Makes the request the current one. False, with the request closed, when
  // the download has been cancelled.
  bool Hold(HINTERNET request);
  // Closes the current request, if there is one.
  void Close();
  // Marks the download cancelled and closes the current request.
  void Cancel();
  bool IsCancelled() const { return cancelled_; }
  HINTERNET Get() const { return handle_; }
  // Ready for another download; only while no other thread uses it.
  void Reset();

 private:
  std::atomic<HINTERNET> handle_{nullptr};
  std::atomic<bool> cancelled_{false};
};

// The status code of an HTTP response, or 0 for a request of another kind.
DWORD ResponseStatus(HINTERNET request);

// Opens the address through the connection with the flags, following
// redirects as above; the final request is held in `request`. False, with the
// last error set, when an open fails, when a redirect names no target, goes to
// another scheme or is one too many (ERROR_HTTP_REDIRECT_FAILED), or when the
// download is cancelled (ERROR_INTERNET_OPERATION_CANCELLED).
bool OpenFollowingRedirects(HINTERNET internet, const char* address, DWORD flags, CancellableRequest& request);
