// The installation notice: fetch the notification service's address from
// the site, add the notice's parameters and request the link once. Nothing
// goes through the system's download cache, so nothing is left on disk
// whenever the dialog's timer ends the program.
#include <windows.h>

#include "COMMON/EncodedText.h"
#include "COMMON/InternetHandle.h"
#include "COMMON/SiteAddress.h"
#include "COMMON/WebRequest.h"
#include "updater/FetchedText.h"
#include "updater/InstallRequestLink.h"
#include "updater/SignUp.h"

namespace {

constexpr std::size_t kFetchedTextCapacity = 1024;  // 1023 bytes and the terminator
constexpr const char* kAgent = "qvupdate";

// Asks for the link; the answer is of no interest.
void Request(HINTERNET internet, const std::string& link) {
  CancellableRequest request;
  OpenFollowingRedirects(internet, link.c_str(), kUncachedOpenFlags, request);
}

}  // namespace

DWORD WINAPI NotifyWorker(void* parameter) {
  const SignUpState& state = *static_cast<const SignUpState*>(parameter);
  EncodedText siteFile(SiteAddress::InstallServiceFileAddress());

  const InternetHandle internet(InternetOpenA(kAgent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  if (!internet) return 0;  // nothing is sent; the dialog ends by its timer
  char fetched[kFetchedTextCapacity] = {};
  if (FAILED(FetchText(internet.Get(), siteFile, fetched, sizeof fetched))) return 0;
  // Only an address of the site's own kind is asked: a text that names a
  // local file or another scheme, or that would carry the contact details
  // unprotected from an https site, sends nothing.
  if (!ServiceAddressAllowed(fetched, siteFile.Text())) return 0;

  const std::string link =
      BuildInstallRequestLink(InstallNotice{fetched, state.name, state.email, state.sendContact, state.commandLine});
  OutputDebugStringA("QVRN ContactInfo URL: ");
  OutputDebugStringA(link.c_str());
  OutputDebugStringA("\n");
  Request(internet.Get(), link);
  OutputDebugStringA("DONE\n");
  PostMessageA(state.dialog, kNoticeSentMessage, 0, 0);
  return 0;
}
