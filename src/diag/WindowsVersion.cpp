/*
 * Turns raw version numbers into the wording of the report. WindowsLineOf asks WindowsNameOf for a
 * name, which picks a naming routine by platform, then adds the server suffix where needed and the
 * text of WindowsVersionTextOf. Numbers that match no name end in one shared unknown text instead
 * of an error. The functions work on their arguments alone and keep no state between calls.
 */
#include "diag/WindowsVersion.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kUnknownWindows = "unknown Windows version";

// On Windows 9x the high word of the build number repeats the major and minor version, so only the
// low word can be compared: 0x040A08AE gives 0x08AE, which is 2222 and names Windows 98 SE.
std::uint32_t Build16(const WindowsVersion& v) { return v.build & 0xFFFFu; }

std::string Windows9xName(const WindowsVersion& v) {
  const std::uint32_t build = Build16(v);
  if (v.major != 4) return kUnknownWindows;
  // A build below 950 matches no branch and falls through to the unknown text; 1080 still counts
  // as SP1, 1081 is OSR2.
  if (v.minor < 10) {
    if (build == 950) return "Windows 95";
    if (build > 950 && build <= 1080) return "Windows 95 SP1";
    if (build > 1080) return "Windows 95 OSR2";
  } else if (v.minor == 10) {
    if (build == 1998) return "Windows 98";
    if (build > 1998 && build <= 2182) return "Windows 98 SP1";
    if (build > 2182) return "Windows 98 SE";
  } else if (v.minor == 90) {
    return "Windows ME";
  }
  return kUnknownWindows;
}

// Windows 10 and 11 and their server editions share version 10.0 and differ
// only by build number.
std::string Version10Name(const WindowsVersion& v) {
  const std::uint32_t build = Build16(v);
  if (!v.server) return build >= 22000 ? "Windows 11" : "Windows 10";
  // Each limit is the first build of the next name, so the tests must stay in ascending order:
  // 17763 fails the first, passes the second and gives Windows Server 2019.
  if (build < 17763) return "Windows Server 2016";
  if (build < 20348) return "Windows Server 2019";
  if (build < 26100) return "Windows Server 2022";
  return "Windows Server 2025";
}

struct NtName {
  std::uint32_t major, minor;
  const char* workstation;
  const char* server;  // null: the same name, followed by " Server" in the report
};

constexpr NtName kNtNames[] = {
    {3, 51, "Windows NT 3.51", nullptr},
    {4, 0, "Windows NT 4", nullptr},
    {5, 0, "Windows 2000", nullptr},
    {5, 1, "Windows XP", nullptr},
    {5, 2, "Windows XP x64", "Windows Server 2003"},
    {6, 0, "Windows Vista", "Windows Server 2008"},
    {6, 1, "Windows 7", "Windows Server 2008 R2"},
    {6, 2, "Windows 8", "Windows Server 2012"},
    {6, 3, "Windows 8.1", "Windows Server 2012 R2"},
};

std::string NtFamilyName(const WindowsVersion& v) {
  if (v.major == 10 && v.minor == 0) return Version10Name(v);
  for (const NtName& entry : kNtNames) {
    if (entry.major == v.major && entry.minor == v.minor) {
      // Without a server name the workstation name is returned even for a server; WindowsLineOf
      // then sees no "Server" in it and appends the word.
      return v.server && entry.server ? entry.server : entry.workstation;
    }
  }
  return kUnknownWindows;
}

bool EqualsIgnoringCase(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b))) return false;
  }
  // The loop stops at the end of the shorter text, so this is true only when both ended together;
  // "SERVER" does not equal "SERVERNT".
  return *a == *b;
}

}  // namespace

std::string WindowsNameOf(const WindowsVersion& version) {
  if (!version.known) return kUnknownWindows;
  switch (version.platform) {
    case WindowsPlatform::Windows9x: return Windows9xName(version);
    case WindowsPlatform::NT: return NtFamilyName(version);
    case WindowsPlatform::CE: return "Windows CE";
    default: return kUnknownWindows;
  }
}

std::string WindowsVersionTextOf(const WindowsVersion& version) {
  if (!version.known || version.platform == WindowsPlatform::Win32s) return {};
  // snprintf cuts a service-pack text that does not fit and still ends it with a terminator.
  char text[64 + 256];
  std::snprintf(text, sizeof text, "%u.%u.%u %s", version.major, version.minor, Build16(version),
                version.servicePack.c_str());
  return text;
}

bool IsServerProductType(const char* productType) {
  return productType && (EqualsIgnoringCase(productType, "SERVERNT") || EqualsIgnoringCase(productType, "LANMANNT"));
}

std::string WindowsLineOf(const WindowsVersion& version) {
  std::string line = WindowsNameOf(version);
  if (version.server && line.find("Server") == std::string::npos) line += " Server";
  return line + " " + WindowsVersionTextOf(version);
}
