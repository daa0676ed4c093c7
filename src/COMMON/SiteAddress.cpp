/*
 * Joins the build's base address, which must be a string literal, to each file name while
 * compiling, with no separator added between them.
 */
#include "COMMON/SiteAddress.h"

#include "COMMON/EncodedText.h"

#ifndef DRZ_SITE_BASE_ADDRESS
#error "DRZ_SITE_BASE_ADDRESS names the site the programs are built for"
#endif

namespace SiteAddress {
const char* UpdateFileAddress() { return ENCODED_TEXT(DRZ_SITE_BASE_ADDRESS "drizzlet-versions.txt"); }
const char* InstallServiceFileAddress() { return ENCODED_TEXT(DRZ_SITE_BASE_ADDRESS "external/install.txt"); }
}  // namespace SiteAddress
