// The About page: the product and version, what the program is and the
// credits of its fonts, and the button that prepares a support e-mail with
// this machine's system report, made at the moment of the click.
#include <windows.h>

#include <cstdio>
#include <string>

#include "COMMON/EncodedText.h"
#include "COMMON/FormattedText.h"
#include "COMMON/ProductTexts.h"
#include "generated/Release.h"
#include "config/AboutTexts.h"
#include "config/DialogIds.h"
#include "config/LinkLaunch.h"
#include "config/SettingsPage.h"
#include "config/SupportLink.h"

namespace {

void FillAboutText(PageContext&, HWND page) {
  std::string text =
      FormatEncoded(AboutTexts::ProductLineFormat(), EncodedText(ProductTexts::ProductName()).Text(), kProgramVersion);
  text += EncodedText(AboutTexts::Description()).Text();
  text += EncodedText(AboutTexts::Credits()).Text();
  SetDlgItemTextA(page, IDC_ABOUT_TEXT, text.c_str());
}

bool OnCommand(PageContext& context, HWND window, int control, int) {
  if (control != IDC_ABOUT_LINK) return false;
  const SystemReportSource& report = context.dialog.systemReport;
  const std::string link = SupportLink(context.versionText(), report ? report(window) : std::string());
  OpenUrl(link.c_str());
  return true;
}

}  // namespace

const SettingsPage& AboutPage() {
  static const PageTooltip kTooltips[] = {{IDC_ABOUT_LINK, AboutTexts::LinkTooltip}};
  static const SettingsPage kPage = {AboutTexts::PageTitle, IDD_ABOUT_PAGE, kTooltips, FillAboutText, OnCommand};
  return kPage;
}
