#pragma once
// When and where the background update check looks, and how long its
// download may take. The program's plan comes from the build's site and
// timing; tests change the fields of a manager's plan to drive the check
// against a server of their own without waiting minutes.

#include <windows.h>

#include <string>

struct UpdateCheckPlan {
  std::string updateAddress;      // the update text on the site, decoded
  UINT firstDelay = 180000;       // milliseconds after the start of the run...
  UINT firstDelaySpread = 60000;  // ...plus up to this much more
  UINT retryDelay = 600000;       // milliseconds after a failed connection...
  UINT retryDelaySpread = 60000;  // ...plus up to this much more
  DWORD connectTimeout = 20000;   // milliseconds
  DWORD receiveTimeout = 20000;   // milliseconds a read may stall
  DWORD cancelWait = 3000;        // milliseconds a cancelled worker is waited for, but not at the end
  DWORD readTimeLimit = 120;      // seconds the whole text may take to arrive
  // Whether the system reports an existing internet connection.
  bool (*isConnected)() = nullptr;
};

// The plan this build was made for.
UpdateCheckPlan DefaultUpdateCheckPlan();
