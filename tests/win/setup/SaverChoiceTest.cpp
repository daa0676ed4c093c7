// The user's screen-saver choice as the installer's actions make and clear
// it: whether a chosen path names our saver (in any letter case, or in the
// short 8.3 form the Screen Saver Settings may write, also once the file is
// removed), and the choice and the switch in the real registry and session.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "setup/SaverChoice.h"
#include "support/CaseName.h"

namespace {

std::wstring ShortPath(const std::wstring& path) {
  std::vector<wchar_t> buffer(MAX_PATH);
  const DWORD length = GetShortPathNameW(path.c_str(), buffer.data(), MAX_PATH);
  return std::wstring(buffer.data(), length < MAX_PATH ? length : 0);
}

std::wstring Upper(std::wstring text) {
  CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

// A saver file in a folder whose long name has a short form of its own.
class SaverFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<wchar_t> temp(MAX_PATH);
    GetTempPathW(MAX_PATH, temp.data());
    folder_ = std::wstring(temp.data()) + L"Screen Saver Choice Folder";
    CreateDirectoryW(folder_.c_str(), nullptr);
    saver_ = folder_ + L"\\drizsave.scr";
    HANDLE file = CreateFileW(saver_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    shortSaver_ = ShortPath(saver_);
    ASSERT_FALSE(shortSaver_.empty());
  }
  void TearDown() override {
    DeleteFileW(saver_.c_str());
    RemoveDirectoryW(folder_.c_str());
  }

  std::wstring folder_;
  std::wstring saver_;
  std::wstring shortSaver_;
};

struct ChoiceCase {
  const char* name;
  std::wstring (*chosen)(const std::wstring& saver, const std::wstring& shortSaver);
  bool fileRemoved;  // the choice is judged after the saver file is gone
  bool names;        // whether the choice names our saver
};

const ChoiceCase kChoices[] = {
    {"SamePath", [](const std::wstring& s, const std::wstring&) { return s; }, false, true},
    {"OtherLetterCase", [](const std::wstring& s, const std::wstring&) { return Upper(s); }, false, true},
    {"ShortForm", [](const std::wstring&, const std::wstring& s) { return s; }, false, true},
    {"ShortFormInOtherCase", [](const std::wstring&, const std::wstring& s) { return Upper(s); }, false, true},
    {"ShortFormAfterRemoval", [](const std::wstring&, const std::wstring& s) { return s; }, true, true},
    {"SamePathAfterRemoval", [](const std::wstring& s, const std::wstring&) { return s; }, true, true},
    {"OtherSaverInTheFolder",
     [](const std::wstring& s, const std::wstring&) { return s.substr(0, s.size() - 12) + L"scrnsave.scr"; }, false,
     false},
    {"TheFolderOnly", [](const std::wstring& s, const std::wstring&) { return s.substr(0, s.size() - 13); }, false,
     false},
    {"LongerName", [](const std::wstring& s, const std::wstring&) { return s + L".old"; }, false, false},
    {"NoChoice", [](const std::wstring&, const std::wstring&) { return std::wstring(); }, false, false},
};

DRZ_PRINT_CASE_BY_NAME(ChoiceCase)

class SaverChoiceNames : public SaverFolder, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(SaverChoiceNames, OurSaverOnlyWhenThePathsAgree) {
  const ChoiceCase& c = GetParam();
  const std::wstring chosen = c.chosen(saver_, shortSaver_);
  if (c.fileRemoved) {
    ASSERT_TRUE(DeleteFileW(saver_.c_str()));
  }
  EXPECT_EQ(ChoiceNamesSaver(chosen, saver_), c.names);
}

INSTANTIATE_TEST_SUITE_P(Table, SaverChoiceNames, ::testing::ValuesIn(kChoices), CaseName<ChoiceCase>);

TEST_F(SaverFolder, HasAShortFormOtherThanItsPath) {
  // Otherwise the short-form cases above would prove nothing.
  EXPECT_NE(Upper(shortSaver_), Upper(saver_));
}

BOOL ScreenSaverActive() {
  BOOL active = FALSE;
  SystemParametersInfoW(SPI_GETSCREENSAVEACTIVE, 0, &active, 0);
  return active;
}

// The user's choice and switch as the test found them, put back at the end.
class DesktopChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    before_ = ChosenSaver();
    activeBefore_ = ScreenSaverActive();
  }
  void TearDown() override {
    if (before_) {
      ChooseSaver(*before_);
    } else {
      ForgetChosenSaver();
    }
    SystemParametersInfoW(SPI_SETSCREENSAVEACTIVE, activeBefore_ ? TRUE : FALSE, nullptr, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
  }

  std::optional<std::wstring> before_;
  BOOL activeBefore_ = FALSE;
};

TEST_F(DesktopChoice, IsMadeSwitchedOnAndCleared) {
  const std::wstring saver = L"C:\\windows\\system32\\drizsave.scr";
  ASSERT_EQ(ChooseSaver(saver), ERROR_SUCCESS);
  EXPECT_EQ(ChosenSaver().value_or(L""), saver);

  // Switched off as "(None)" leaves it, then on: this session sees it at once.
  SystemParametersInfoW(SPI_SETSCREENSAVEACTIVE, FALSE, nullptr, SPIF_UPDATEINIFILE);
  ASSERT_FALSE(ScreenSaverActive());
  ASSERT_EQ(ActivateScreenSaver(), ERROR_SUCCESS);
  EXPECT_TRUE(ScreenSaverActive());

  ASSERT_EQ(ForgetChosenSaver(), ERROR_SUCCESS);
  EXPECT_FALSE(ChosenSaver().has_value());
  EXPECT_EQ(ForgetChosenSaver(), ERROR_SUCCESS) << "clearing no choice is no error";
}

}  // namespace
