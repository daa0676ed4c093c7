#pragma once
// The link of the installation notice: the notification service's address,
// as fetched from the site, followed by "?install=true", the contact details
// when an address was given that looks plausible, and the program's own
// command line when it is longer than one character. The link never grows
// beyond kRequestLinkLimit characters: what does not fit is cut off.

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t kRequestLinkLimit = 1023;
// Typed texts are cut to this many characters.
inline constexpr std::size_t kTypedTextLimit = 255;

struct InstallNotice {
  std::string_view serviceAddress;  // the fetched text, unchanged
  std::string_view name;
  std::string_view email;
  bool sendContact = false;  // whether the address looked plausible when it was taken
  std::string_view commandLine;
};

std::string BuildInstallRequestLink(const InstallNotice& notice);

// Whether the fetched service address may be asked: it has the same scheme
// as the site's own address ("https://" for a shipped build), compared
// without regard to case.
bool ServiceAddressAllowed(std::string_view serviceAddress, std::string_view siteAddress);
