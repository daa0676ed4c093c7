#pragma once
// The running installation as a custom action sees it: its properties and
// its log. Holds the installer's handle without owning it.

#include <windows.h>
#include <msi.h>

#include <string>

class InstallerSession {
 public:
  explicit InstallerSession(MSIHANDLE install) : install_(install) {}

  // The property's value; empty when it is not set or cannot be read.
  std::wstring Property(const wchar_t* name) const;

  // A line in the installer log (msiexec /l*v), prefixed with the action.
  void Log(const wchar_t* action, const std::wstring& text) const;

 private:
  MSIHANDLE install_;
};
