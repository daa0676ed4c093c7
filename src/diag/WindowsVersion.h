#pragma once
// Naming the Windows version a report is made on, from the numbers the
// system gives: platform, major and minor version, build number and
// service-pack text, and whether it is a server edition.

#include <cstdint>
#include <string>

// The platform identifiers of the system's version information.
enum class WindowsPlatform : std::uint32_t { Win32s = 0, Windows9x = 1, NT = 2, CE = 3 };

struct WindowsVersion {
  bool known = false;  // the system gave version information
  WindowsPlatform platform = WindowsPlatform::Win32s;
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
  std::uint32_t build = 0;  // only the low 16 bits name a build
  std::string servicePack;  // as the system words it; often empty
  bool server = false;      // an NT server edition
};

// "Windows 98 SE", "Windows 10", "Windows Server 2019", ...; "unknown
// Windows version" for numbers the table does not know.
std::string WindowsNameOf(const WindowsVersion& version);

// "major.minor.build service-pack"; empty on Win32s and without information.
std::string WindowsVersionTextOf(const WindowsVersion& version);

// Whether the "ProductType" text of the NT family names a server: a plain
// server or a domain controller; letters compared without regard to case.
bool IsServerProductType(const char* productType);

// The report's first line without its label and line end: the name, " Server"
// for a server edition whose name does not already say so, and the version text.
std::string WindowsLineOf(const WindowsVersion& version);
