// The custom set's picture on Windows: read at its path whatever script the
// path is written in (the options hold it as UTF-8, the file system takes
// UTF-16), and nothing for a path that is no file or no text.
#include "effect/WindowsGlyphSource.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "COMMON/Utf16Text.h"
#include "support/CaseName.h"

namespace {

// %TEMP%\drz-<name>-<process id>.png, for a name in any script.
std::wstring TempFile(const std::wstring& name) {
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  // GetTempPathW ends the folder with a backslash, so none is added here. The process id keeps
  // test programs running at the same time off each other's files.
  return std::wstring(folder) + L"drz-" + name + L"-" + std::to_wstring(GetCurrentProcessId()) + L".png";
}

// Owns a file on disk from construction to destruction. Copying is deleted because the copy's
// destructor would remove the file while the other object still names it.
class PictureFile {
 public:
  PictureFile(const std::wstring& name, const std::vector<std::uint8_t>& bytes) : path_(TempFile(name)) {
    HANDLE file = CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    if (file != INVALID_HANDLE_VALUE) {
      WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
      // The file was opened with no sharing, so it has to be closed here before the code under
      // test can open it.
      CloseHandle(file);
    }
  }
  ~PictureFile() { DeleteFileW(path_.c_str()); }
  PictureFile(const PictureFile&) = delete;
  PictureFile& operator=(const PictureFile&) = delete;
  // A path that does not convert gives an empty string, which the test's length check catches
  // before anything is read.
  std::string Utf8Path() const { return Utf8OfUtf16(path_).value_or(""); }

 private:
  std::wstring path_;
};

struct PathCase {
  const char* name;
  std::wstring fileName;
};
DRZ_PRINT_CASE_BY_NAME(PathCase)

const PathCase kPaths[] = {
    {"ascii", L"glyphs"},
    {"latin letters of the code page", L"Bl\u00e4tter"},
    {"letters of no code page", L"\u2C80\u05D0\u0416\u30A2"},
    {"beyond the basic plane", L"\U0001F600"},
};

class GlyphSourcePicture : public ::testing::TestWithParam<PathCase> {};

TEST_P(GlyphSourcePicture, ReadsTheFileAtItsUnicodePath) {
  // The zero and the 255 show that the content comes back byte for byte, not cut at a zero as text
  // would be.
  const std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', 1, 2, 3, 0, 255};
  const PictureFile file(GetParam().fileName, bytes);
  EffectOptions options;
  std::snprintf(options.customPicture, sizeof options.customPicture, "%s", file.Utf8Path().c_str());
  ASSERT_GT(std::strlen(options.customPicture), 0u);
  std::vector<std::uint8_t> read;
  EXPECT_TRUE(WindowsGlyphSource().PictureBytes(options, read));
  EXPECT_EQ(read, bytes);
}

INSTANTIATE_TEST_SUITE_P(Paths, GlyphSourcePicture, ::testing::ValuesIn(kPaths), CaseName<PathCase>);

TEST(GlyphSourcePicture, FindsNothingWhereThereIsNoFile) {
  // In order: no path, a missing file, a folder, and a path that is not UTF-8, since E9 opens a
  // three-byte sequence and a full stop cannot continue it.
  for (const char* path : {"", "C:\\no\\such\\sheet.png", "C:\\windows", "Z:\\tmp\\caf\xE9.png"}) {
    EffectOptions options;
    std::snprintf(options.customPicture, sizeof options.customPicture, "%s", path);
    std::vector<std::uint8_t> read;
    EXPECT_FALSE(WindowsGlyphSource().PictureBytes(options, read)) << path;
  }
}

}  // namespace
