/*
 * Joins the service address, a fixed query, the contact details and the command line into one
 * link. Typed texts are cut first, tested next and percent-encoded last, so their limit counts
 * characters before encoding.
 */
#include "updater/InstallRequestLink.h"

#include <cctype>

#include "COMMON/PercentEncode.h"
#include "updater/EmailLooksValid.h"

namespace {

// Room of each encoded value, terminator included.
constexpr std::size_t kEncodedValueCapacity = 512;

std::string Typed(std::string_view text) { return std::string(text.substr(0, kTypedTextLimit)); }

std::string Encoded(const std::string& text) {
  char encoded[kEncodedValueCapacity] = {};
  PercentEncode(text.c_str(), encoded, sizeof encoded);
  return encoded;
}

}  // namespace

bool ServiceAddressAllowed(std::string_view serviceAddress, std::string_view siteAddress) {
  const std::size_t schemeEnd = siteAddress.find("://");
  if (schemeEnd == std::string_view::npos || serviceAddress.size() < schemeEnd + 3) return false;
  for (std::size_t i = 0; i < schemeEnd + 3; ++i) {
    if (std::tolower(static_cast<unsigned char>(serviceAddress[i])) !=
        std::tolower(static_cast<unsigned char>(siteAddress[i]))) {
      return false;
    }
  }
  return true;
}

std::string BuildInstallRequestLink(const InstallNotice& notice) {
  const std::string name = Typed(notice.name);
  std::string email = Typed(notice.email);
  // Tested again after the cut, which may have taken the "." away.
  if (!EmailLooksValid(email.c_str())) email.clear();

  std::string link(notice.serviceAddress);
  link += "?install=true";
  if (notice.sendContact && !email.empty()) {
    link += "&a=s";
    if (!name.empty()) link += "&name=" + Encoded(name);
    link += "&email=" + Encoded(email);
  }
  if (notice.commandLine.size() > 1) link += notice.commandLine;
  if (link.size() > kRequestLinkLimit) link.resize(kRequestLinkLimit);
  return link;
}
