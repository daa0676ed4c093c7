// Opening links under Wine with the project's recording stand-ins registered
// as the mail program and the web browser: the shell route, the browser's
// command line, waiting for the browser, and the failure message.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "config/LinkLaunch.h"
#include "config/SupportLink.h"
#include "support/win/Recordings.h"
#include "support/win/TempPath.h"

namespace {

class LinkLaunch : public ::testing::Test {
 protected:
  void SetUp() override {
    record_ = ProcessTempPath("links", ".txt");
    DeleteFileA(record_.c_str());
  }
  void TearDown() override { DeleteFileA(record_.c_str()); }

  // The stand-in's command line that records into this test's file.
  std::string Command(const std::string& arguments) const {
    return Quoted(RecordingHandlerPath()) + " " + Quoted(record_) + arguments;
  }

  std::string record_;
};

TEST_F(LinkLaunch, MailLinkGoesToTheRegisteredMailProgram) {
  const ScopedHandler mail("mailto", Command(" \"%1\""));
  const std::string link = SupportLink("3.0", "Windows:     Windows 10\r\nMemory:      512 MB\r\n");
  ASSERT_TRUE(OpenUrl(link.c_str()));
  const Recording recording = WaitForStarts(record_, 1, 10000);
  ASSERT_EQ(recording.starts.size(), 1u);
  EXPECT_EQ(recording.starts[0], RecordedStart{link});
  EXPECT_EQ(link.find("?cc=&bcc=&subject=Drizzlet&"), std::string("mailto:support@quorvane.invalid").size());
}

TEST_F(LinkLaunch, LinkWithoutAHandlerGoesToTheBrowser) {
  const ScopedHandler browser("http", Command(" -nohome"));
  const char* link = "drizzlet-unregistered:page?a=1";
  ASSERT_TRUE(OpenUrl(link));
  const Recording recording = WaitForStarts(record_, 1, 10000);
  ASSERT_EQ(recording.starts.size(), 1u);
  EXPECT_EQ(recording.starts[0], RecordedStart{link});
}

struct BrowserCase {
  const char* registeredArguments;
  RecordedStart expected;
};

TEST_F(LinkLaunch, BrowserCommandLineRules) {
  const char* link = "https://www.quorvane.invalid/drizzlet?v=3";
  const BrowserCase cases[] = {
      {" -nohome", {link}},              // cut off at the end
      {" -nohome -new-window", {link}},  // with everything after it
      {" \"%1\"", {"%1", link}},         // a placeholder stays, the link follows it
      {" first", {"first", link}},
  };
  for (const BrowserCase& c : cases) {
    DeleteFileA(record_.c_str());
    const ScopedHandler browser("http", Command(c.registeredArguments));
    // With the wait flag the browser has ended, and recorded, on return.
    ASSERT_TRUE(OpenUrlInBrowser(link, true)) << c.registeredArguments;
    const Recording recording = ReadRecording(record_);
    ASSERT_EQ(recording.starts.size(), 1u) << c.registeredArguments;
    EXPECT_EQ(recording.starts[0], c.expected) << c.registeredArguments;
  }
}

// Answers the failure message box from another thread and keeps its text.
class MessageBoxAnswer {
 public:
  MessageBoxAnswer()
      : thread_([this] {
          for (int i = 0; i < 400 && !stop_; ++i) {
            const HWND box = FindWindowA("#32770", "Error Opening Web Browser");
            if (box) {
              char text[512] = {};
              GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
              text_ = text;
              PostMessageA(box, WM_COMMAND, IDOK, 0);
              return;
            }
            Sleep(25);
          }
        }) {}
  ~MessageBoxAnswer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  MessageBoxAnswer(const MessageBoxAnswer&) = delete;
  MessageBoxAnswer& operator=(const MessageBoxAnswer&) = delete;

  std::string Text() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    return text_;
  }

 private:
  std::atomic<bool> stop_{false};
  std::string text_;
  std::thread thread_;
};

TEST_F(LinkLaunch, BrowserThatCannotStartIsReportedToTheUser) {
  const ScopedHandler browser("http", "Z:\\nonexistent\\browser.exe -nohome");
  const char* link = "https://www.quorvane.invalid/x?y=1";
  MessageBoxAnswer answer;
  EXPECT_FALSE(OpenUrlInBrowser(link, false));
  EXPECT_EQ(answer.Text(), std::string("The web browser could not be started, please visit the ") + link);
}

}  // namespace
