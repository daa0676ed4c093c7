#include "setup/InstallerSession.h"

#include <msiquery.h>

#include <vector>

std::wstring InstallerSession::Property(const wchar_t* name) const {
  wchar_t none[1] = L"";
  DWORD length = 0;
  if (MsiGetPropertyW(install_, name, none, &length) != ERROR_MORE_DATA) return L"";
  std::vector<wchar_t> value(length + 1, L'\0');
  length = static_cast<DWORD>(value.size());
  if (MsiGetPropertyW(install_, name, value.data(), &length) != ERROR_SUCCESS) return L"";
  return std::wstring(value.data(), length);
}

void InstallerSession::Log(const wchar_t* action, const std::wstring& text) const {
  const MSIHANDLE record = MsiCreateRecord(1);
  if (!record) return;
  const std::wstring line = std::wstring(action) + L": " + text;
  // Field 0 is the record's format: the text itself, with no field references.
  MsiRecordSetStringW(record, 0, line.c_str());
  MsiProcessMessage(install_, INSTALLMESSAGE_INFO, record);
  MsiCloseHandle(record);
}
