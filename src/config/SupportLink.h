#pragma once
// The prepared support e-mail: the maker's support address as a mail link,
// with the product, its version and the system report as query parameters.

#include <string>

std::string SupportLink(const std::string& versionText, const std::string& systemReport);
