/*
 * Builds the page link by appending the parameters in a fixed order: product, version, then topic;
 * a null page address counts as an empty one.
 */
#include "COMMON/EncodedText.h"
#include "COMMON/PercentEncode.h"
#include "config/ProductPage.h"

std::string ProductPageLink(const char* pageAddress, const char* product, const char* version, const char* extra) {
  std::string link = pageAddress != nullptr ? pageAddress : "";
  AppendQueryParam(link, EncodedText(ENCODED_TEXT("product")), product);
  AppendQueryParam(link, EncodedText(ENCODED_TEXT("version")), version);
  if (extra != nullptr && extra[0] != '\0') AppendQueryParam(link, EncodedText(ENCODED_TEXT("topic")), extra);
  return link;
}
