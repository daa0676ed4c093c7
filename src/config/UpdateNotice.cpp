/*
 * Decides at run time whether to offer a newer release, and words the version label. The offer
 * updates the options in memory and the stored setting together before the message box appears, so
 * either answer counts as offered. After a yes the dialog is already ending, and the caller learns
 * this from the true result.
 */
#include "config/UpdateNotice.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "COMMON/EncodedText.h"
#include "COMMON/FormattedText.h"
#include "COMMON/ProductTexts.h"
#include "generated/Release.h"
#include "config/DialogIds.h"
#include "config/DialogUtility.h"
#include "config/GeneralOptionTable.h"
#include "config/ProductPage.h"
#include "config/SettingsPage.h"
#include "config/SettingsStore.h"
#include "config/SettingsTexts.h"
#include "config/UpdateOffer.h"

bool RunUpdateNotice(PageContext& context, HWND dialog) {
  GeneralOptions& options = context.options;
  // With suppression 0, latest "V3.2", last offered "V3.1" and 3.1 running, the offer is due.
  if (!IsUpdateOfferDue(options.suppressUpdateNotice, options.latestVersion, options.notifiedVersion,
                        kProgramVersion)) {
    return false;
  }
  // Recorded before asking, so each release is offered only once.
  std::memcpy(options.notifiedVersion, options.latestVersion, sizeof options.notifiedVersion);
  constexpr const OptionRow& notified = GeneralRow(offsetof(GeneralOptions, notifiedVersion));
  // Stored here on its own, because a yes ends the dialog without saving the options.
  AccessStoredValue(true, HKEY_CURRENT_USER, SettingsKeyPath().c_str(), 0, notified.entry, nullptr, nullptr,
                    options.notifiedVersion, notified.capacity);

  const std::string offer =
      FormatEncoded(SettingsTexts::OfferFormat(), EncodedText(ProductTexts::ProductName()).Text(), kProgramVersion,
                    options.latestVersion, EncodedText(ProductTexts::SiteAddress()).Text());
  // A box that fails to open returns 0 and so counts as a no.
  if (MessageBoxA(dialog, offer.c_str(), EncodedText(SettingsTexts::OfferCaption()), MB_YESNO | MB_ICONINFORMATION) !=
      IDYES) {
    return false;
  }
  OpenProductPage(context.versionText(), EncodedText(ProductTexts::SiteAddress()).Text(),
                  EncodedText(SettingsTexts::DownloadTopic()).Text(), 0);
  EndDialog(dialog, 0);
  return true;
}

void ShowVersionLabel(PageContext& context, HWND dialog) {
  SetItemTextF(dialog, IDC_VERSION_LABEL, EncodedText(SettingsTexts::VersionFormat()).Text(), kProgramVersion);
  // Tests the latest version, not the offered one, so the notice stays after a declined or
  // suppressed offer.
  if (IsNewerReleaseKnown(context.options.latestVersion, kProgramVersion)) {
    SetDlgItemTextA(dialog, IDC_VERSION_LABEL, EncodedText(SettingsTexts::NewerVersionNotice()));
  }
}
