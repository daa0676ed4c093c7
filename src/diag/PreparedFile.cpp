#include "diag/PreparedFile.h"

#include "COMMON/EncodedText.h"
#include "diag/DiscardOnClose.h"

bool PreparedFile::Prepare(const std::wstring& path) {
  const HMODULE system = GetModuleHandleW(L"ntdll.dll");
  create_ = system ? reinterpret_cast<CreateFunction>(reinterpret_cast<void*>(
                         GetProcAddress(system, EncodedText(ENCODED_TEXT("NtCreateFile")).Text())))
                   : nullptr;
  const bool unc = path.size() > 2 && path[0] == L'\\' && path[1] == L'\\';
  systemPath_ = unc ? L"\\??\\UNC\\" + path.substr(2) : L"\\??\\" + path;
  // UNICODE_STRING counts bytes in 16 bits, so 0xFFFE, or 32767 characters with the prefix, is the
  // most it can hold.
  const std::size_t bytes = systemPath_.size() * sizeof(wchar_t);
  if (!create_ || bytes > 0xFFFE) {
    create_ = nullptr;
    return false;
  }
  // Points into systemPath_, so the object must stay where it is and the string unchanged until
  // Write.
  name_.Buffer = systemPath_.data();
  name_.Length = static_cast<USHORT>(bytes);
  name_.MaximumLength = static_cast<USHORT>(bytes);
  return true;
}

bool PreparedFile::Write(const char* bytes, DWORD length) const {
  if (!create_) return false;
  OBJECT_ATTRIBUTES attributes{};
  attributes.Length = sizeof attributes;
  attributes.ObjectName = const_cast<UNICODE_STRING*>(&name_);
  attributes.Attributes = OBJ_CASE_INSENSITIVE;
  IO_STATUS_BLOCK status{};
  HANDLE file = nullptr;
  if (create_(&file, GENERIC_READ | GENERIC_WRITE | DELETE | SYNCHRONIZE, &attributes, &status, nullptr,
              FILE_ATTRIBUTE_NORMAL, 0, FILE_OVERWRITE_IF, FILE_SYNCHRONOUS_IO_NONALERT | FILE_NON_DIRECTORY_FILE,
              nullptr, 0) < 0) {
    return false;
  }
  DWORD written = 0;
  const bool ok = WriteFile(file, bytes, length, &written, nullptr) && written == length;
  if (!ok) DiscardOnClose(file);
  CloseHandle(file);
  return ok;
}
