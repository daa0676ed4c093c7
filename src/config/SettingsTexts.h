#pragma once
// The Settings dialog's own texts, kept encoded: the caption suffix, the
// version label and the newer-version offer.

#include "COMMON/EncodedText.h"

namespace SettingsTexts {
inline const char* CaptionSuffix() { return ENCODED_TEXT(" Settings"); }
// Takes the running version (a double).
inline const char* VersionFormat() { return ENCODED_TEXT("Version %.1f"); }
inline const char* NewerVersionNotice() { return ENCODED_TEXT("A newer version is available"); }
// Takes the product name, the running version, the newer version's text and the site's address.
inline const char* OfferFormat() {
  return ENCODED_TEXT(
      "You are using %s %.1f. Version %s is available at %s.\n\nDo you want to open the download page now?");
}
inline const char* OfferCaption() { return ENCODED_TEXT("New version available"); }
// The topic of the product page the offer opens.
inline const char* DownloadTopic() { return ENCODED_TEXT("download"); }
}  // namespace SettingsTexts
