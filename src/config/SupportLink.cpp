#include "config/SupportLink.h"

#include "COMMON/EncodedText.h"
#include "COMMON/PercentEncode.h"
#include "COMMON/ProductTexts.h"

std::string SupportLink(const std::string& versionText, const std::string& systemReport) {
  std::string link = EncodedText(ENCODED_TEXT("mailto:")).Text();
  link += EncodedText(ProductTexts::SupportMailAddress()).Text();
  // Copy and blind-copy stay empty for the user to fill in; the mail program
  // takes the product as the subject and the report as the body.
  AppendQueryParam(link, EncodedText(ENCODED_TEXT("cc")), "");
  AppendQueryParam(link, EncodedText(ENCODED_TEXT("bcc")), "");
  AppendQueryParam(link, EncodedText(ENCODED_TEXT("subject")), EncodedText(ProductTexts::ProductName()));
  AppendQueryParam(link, EncodedText(ENCODED_TEXT("X-Product-Version")), versionText.c_str());
  AppendQueryParam(link, EncodedText(ENCODED_TEXT("body")), systemReport.c_str());
  return link;
}
