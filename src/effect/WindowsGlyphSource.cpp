#include "effect/WindowsGlyphSource.h"

#include <windows.h>

#include <new>
#include <optional>
#include <string>

#include "COMMON/OwnedHandle.h"
#include "COMMON/Utf16Text.h"
#include "effect/InstalledFontBytes.h"

namespace {
// No picture the import reads is larger (64 mebipixels of 4 bytes, stored raw).
constexpr ULONGLONG kLargestPictureFile = 257ull << 20;
}  // namespace

bool WindowsGlyphSource::FaceBytes(const EffectOptions& options, std::vector<std::uint8_t>& bytes,
                                   int& faceIndex) const {
  const std::optional<std::wstring> face = Utf16OfUtf8(options.customFontFace);
  return face && InstalledFontBytes(*face, options.customFontWeight, options.customFontItalic != 0, bytes, faceIndex);
}

bool WindowsGlyphSource::PictureBytes(const EffectOptions& options, std::vector<std::uint8_t>& bytes) const {
  const std::optional<std::wstring> path = Utf16OfUtf8(options.customPicture);
  if (!path || path->empty()) return false;
  OwnedHandle file(CreateFileW(path->c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsValid()) return false;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart <= 0 ||
      static_cast<ULONGLONG>(size.QuadPart) > kLargestPictureFile)
    return false;
  try {
    bytes.resize(static_cast<std::size_t>(size.QuadPart));
  } catch (const std::bad_alloc&) {
    return false;
  }
  DWORD read = 0;
  return ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) && read == bytes.size();
}
