#pragma once
// The product's own texts, kept encoded: its name and the maker's addresses.
// Every address the program uses is here, so they change in one place.

#include "COMMON/EncodedText.h"
#include "generated/Release.h"

namespace ProductTexts {
inline const char* ProductName() { return ENCODED_TEXT("Drizzlet"); }
// The maker's web site; product pages are opened with query parameters added.
inline const char* SiteAddress() { return ENCODED_TEXT(DRZ_PRODUCT_PAGE_ADDRESS); }
// Where users send crash dumps, error reports and support requests.
inline const char* SupportMailAddress() { return ENCODED_TEXT("support@quorvane.invalid"); }
// The download page of the system's debugging tools, which bring a dump writer.
inline const char* DebuggingToolsPage() {
  return ENCODED_TEXT("https://learn.microsoft.com/windows-hardware/drivers/debugger/debugger-download-tools");
}
}  // namespace ProductTexts
