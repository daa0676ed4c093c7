// The installation notice: fetch the notification service's address from
// the site, add the notice's parameters and request the link once. Every
// downloaded file is removed from the cache afterwards.
#include <windows.h>

#include "COMMON/EncodedText.h"
#include "COMMON/SiteAddress.h"
#include "updater/CachedText.h"
#include "updater/InstallRequestLink.h"
#include "updater/SignUp.h"

// Last: its RPC headers declare a global "byte" that the encoder's loop
// variables would shadow.
#include <urlmon.h>

namespace {

constexpr std::size_t kFetchedTextCapacity = 1024;  // 1023 bytes and the terminator

// Downloads an address into the cache and gives the cached file's path, or
// an empty text on failure.
std::string DownloadToCache(const char* address) {
  char path[MAX_PATH] = {};
  if (FAILED(URLDownloadToCacheFileA(nullptr, address, path, sizeof path, 0, nullptr))) return {};
  return path;
}

void RemoveCached(const std::string& path) {
  if (!path.empty()) DeleteFileA(path.c_str());
}

}  // namespace

DWORD WINAPI NotifyWorker(void* parameter) {
  const SignUpState& state = *static_cast<const SignUpState*>(parameter);
  EncodedText siteFile(SiteAddress::InstallServiceFileAddress());

  const std::string cached = DownloadToCache(siteFile);
  if (cached.empty()) return 0;  // nothing is sent; the dialog ends by its timer
  char fetched[kFetchedTextCapacity] = {};
  const HRESULT read = ReadCachedText(cached.c_str(), fetched, sizeof fetched);
  RemoveCached(cached);
  if (FAILED(read)) return 0;
  // Only an address of the site's own kind is asked: a text that names a
  // local file or another scheme, or that would carry the contact details
  // unprotected from an https site, sends nothing.
  if (!ServiceAddressAllowed(fetched, siteFile.Text())) return 0;

  const std::string link =
      BuildInstallRequestLink(InstallNotice{fetched, state.name, state.email, state.sendContact, state.commandLine});
  OutputDebugStringA("QVRN ContactInfo URL: ");
  OutputDebugStringA(link.c_str());
  OutputDebugStringA("\n");
  RemoveCached(DownloadToCache(link.c_str()));
  OutputDebugStringA("DONE\n");
  PostMessageA(state.dialog, kNoticeSentMessage, 0, 0);
  return 0;
}
