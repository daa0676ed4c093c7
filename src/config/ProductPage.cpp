#include "config/ProductPage.h"

#include "COMMON/EncodedText.h"
#include "COMMON/ProductTexts.h"
#include "config/LinkLaunch.h"
#include "saver/SaverHost.h"

bool OpenProductPage(SaverHost& host, const char* pageAddress, const char* extra, int openMode) {
  const std::string link =
      ProductPageLink(pageAddress, EncodedText(ProductTexts::ProductName()).Text(), host.VersionText().c_str(), extra);
  return openMode == 1 ? OpenUrlInBrowser(link.c_str(), true) : OpenUrl(link.c_str());
}
