#include "diag/CrashFiles.h"

// Before the shell's header, whose global `byte` type the encoder's loop
// variable would otherwise shadow.
#include "COMMON/EncodedText.h"
#include "COMMON/OwnedHandle.h"
#include "COMMON/ProductTexts.h"
#include "diag/WideText.h"

#include <windows.h>
#include <shlobj.h>

namespace {

// Whether a new file can be made in folder: one is created and deleted again.
bool TakesNewFiles(const std::wstring& folder) {
  if (folder.empty()) return false;
  const std::wstring probe =
      folder + Widened(ENCODED_TEXT("QVRN write check ")) + std::to_wstring(GetCurrentProcessId()) + L".tmp";
  const OwnedHandle file(CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
  return file.IsValid();
}

// <local application data>\<product>\, made when missing; empty when the
// system names no such folder.
std::wstring LocalProductFolder() {
  wchar_t base[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, base))) {
    return std::wstring();
  }
  const std::wstring folder = std::wstring(base) + L"\\" + Widened(ProductTexts::ProductName());
  CreateDirectoryW(folder.c_str(), nullptr);
  return folder + L"\\";
}

}  // namespace

std::wstring ProgramFolder() {
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return std::wstring();
  const std::wstring full(path, length);
  const std::size_t separator = full.find_last_of(L'\\');
  return separator == std::wstring::npos ? std::wstring() : full.substr(0, separator + 1);
}

CrashFilePaths ChooseCrashFiles(const std::wstring& programFolder) {
  CrashFilePaths paths;
  paths.folder = TakesNewFiles(programFolder) ? programFolder : LocalProductFolder();
  const std::wstring stem = paths.folder + Widened(ENCODED_TEXT("QVRN ")) + Widened(ENCODED_TEXT("Drizzlet crash"));
  paths.dump = stem + L".dmp";
  paths.log = stem + L".log";
  return paths;
}

std::wstring DumpFilePath() { return ChooseCrashFiles(ProgramFolder()).dump; }

std::wstring LogFilePath() { return ChooseCrashFiles(ProgramFolder()).log; }
