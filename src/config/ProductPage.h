#pragma once
// Pages of the maker's web site, opened with the product's name and version
// (and an optional topic) as query parameters.

#include <string>

// The page address with "product", "version" and, when extra is given and
// not empty, "topic" appended as percent-encoded query parameters.
std::string ProductPageLink(const char* pageAddress, const char* product, const char* version, const char* extra);

// Opens the page for the product at the given version: in the default
// browser, waiting for it, when openMode is 1; through the shell otherwise.
bool OpenProductPage(const std::string& version, const char* pageAddress, const char* extra, int openMode);
