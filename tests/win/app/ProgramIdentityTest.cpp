// What Windows shows of the built programs: the saver's name in the Screen
// Saver Settings list, read as the control panel reads it, and the version
// resources of both programs, read as File Properties and inventory tools
// read them.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "support/CaseName.h"

namespace {

// The project's version as four numbers, the form of a version resource.
std::wstring FourPartVersion() {
  std::string text = DRZ_PROJECT_VERSION;
  int parts = 1;
  for (char c : text) parts += c == '.' ? 1 : 0;
  for (; parts < 4; ++parts) text += ".0";
  return std::wstring(text.begin(), text.end());
}

// The module as a data file, as the control panel loads a saver to list it:
// nothing of it runs.
class DataModule {
 public:
  explicit DataModule(const wchar_t* path)
      : module_(LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
  ~DataModule() {
    if (module_) FreeLibrary(module_);
  }
  DataModule(const DataModule&) = delete;
  DataModule& operator=(const DataModule&) = delete;
  HMODULE Get() const { return module_; }

 private:
  HMODULE module_;
};

TEST(ScreenSaverList, ShowsTheSaverByItsName) {
  DataModule saver(DRZ_SAVER_FILE);
  ASSERT_NE(saver.Get(), nullptr);
  wchar_t name[64] = L"";
  ASSERT_GT(LoadStringW(saver.Get(), 1, name, 64), 0);
  EXPECT_STREQ(name, L"Drizzlet");
  // Older versions of the Screen Saver Settings show at most 25 characters.
  EXPECT_LE(wcslen(name), 25u);
}

// The version resource of one program file.
class VersionResource {
 public:
  explicit VersionResource(const wchar_t* path) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    if (size == 0) return;
    data_.resize(size);
    if (!GetFileVersionInfoW(path, 0, size, data_.data())) data_.clear();
  }
  bool Present() const { return !data_.empty(); }

  // The text of a field of the US English, Unicode block; empty when missing.
  std::wstring Text(const wchar_t* field) const {
    const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + field;
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data_.data(), query.c_str(), &value, &length) || length == 0) return L"";
    return static_cast<const wchar_t*>(value);
  }

  // The fixed numbers (file or product) as "a.b.c.d"; empty when missing.
  std::wstring Numbers(bool product) const {
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data_.data(), L"\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO)) return L"";
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    if (fixed->dwSignature != VS_FFI_SIGNATURE) return L"";
    const DWORD high = product ? fixed->dwProductVersionMS : fixed->dwFileVersionMS;
    const DWORD low = product ? fixed->dwProductVersionLS : fixed->dwFileVersionLS;
    return std::to_wstring(HIWORD(high)) + L"." + std::to_wstring(LOWORD(high)) + L"." + std::to_wstring(HIWORD(low)) +
           L"." + std::to_wstring(LOWORD(low));
  }

 private:
  std::vector<BYTE> data_;
};

struct ProgramFile {
  const char* name;
  const wchar_t* path;
  const wchar_t* description;
  const wchar_t* internalName;
  const wchar_t* originalFilename;
};

const ProgramFile kPrograms[] = {
    {"Saver", DRZ_SAVER_FILE, L"Drizzlet screen saver", L"drizsave", L"drizsave.scr"},
    {"Updater", DRZ_UPDATER_FILE, L"Drizzlet newsletter and installation report", L"qvupdate", L"qvupdate.exe"},
};

DRZ_PRINT_CASE_BY_NAME(ProgramFile)

class ProgramVersion : public ::testing::TestWithParam<ProgramFile> {};

TEST_P(ProgramVersion, NamesTheProductItsMakerAndTheProjectVersion) {
  const ProgramFile& program = GetParam();
  const VersionResource version(program.path);
  ASSERT_TRUE(version.Present()) << "no version resource";
  const std::wstring projectVersion = FourPartVersion();
  EXPECT_EQ(version.Numbers(false), projectVersion);
  EXPECT_EQ(version.Numbers(true), projectVersion);
  EXPECT_EQ(version.Text(L"FileVersion"), projectVersion);
  EXPECT_EQ(version.Text(L"ProductVersion"), projectVersion);
  EXPECT_EQ(version.Text(L"ProductName"), L"Drizzlet");
  EXPECT_EQ(version.Text(L"CompanyName"), L"Quorvane Graphics");
  EXPECT_EQ(version.Text(L"FileDescription"), program.description);
  EXPECT_EQ(version.Text(L"InternalName"), program.internalName);
  EXPECT_EQ(version.Text(L"OriginalFilename"), program.originalFilename);
  EXPECT_NE(version.Text(L"LegalCopyright").find(L"Quorvane Graphics"), std::wstring::npos);
}

INSTANTIATE_TEST_SUITE_P(Table, ProgramVersion, ::testing::ValuesIn(kPrograms), CaseName<ProgramFile>);

}  // namespace
