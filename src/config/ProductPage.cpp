/*
 * Joins the decoded product name and the given version into a page link, then hands it to the
 * launcher that openMode selects.
 */
#include "config/ProductPage.h"

#include "COMMON/EncodedText.h"
#include "COMMON/ProductTexts.h"
#include "config/LinkLaunch.h"

bool OpenProductPage(const std::string& version, const char* pageAddress, const char* extra, int openMode) {
  const std::string link =
      ProductPageLink(pageAddress, EncodedText(ProductTexts::ProductName()).Text(), version.c_str(), extra);
  return openMode == 1 ? OpenUrlInBrowser(link.c_str(), true) : OpenUrl(link.c_str());
}
