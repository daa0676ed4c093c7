#pragma once
// Whether the system reports an existing internet connection. Both programs
// ask before they go online, so that neither ever starts a dial-up.

#include <windows.h>
#include <wininet.h>

inline bool SystemReportsConnection() {
  DWORD flags = 0;
  return InternetGetConnectedState(&flags, 0) != FALSE;
}
