#include "COMMON/SiteAddress.h"

#ifndef DRZ_SITE_BASE_ADDRESS
#error "DRZ_SITE_BASE_ADDRESS names the site the programs are built for"
#endif

namespace SiteAddress {
EncodedText UpdateFileAddress() { return EncodedText(ENCODED_TEXT(DRZ_SITE_BASE_ADDRESS DRZ_SITE_UPDATE_FILE)); }
EncodedText InstallServiceFileAddress() {
  return EncodedText(ENCODED_TEXT(DRZ_SITE_BASE_ADDRESS DRZ_SITE_INSTALL_SERVICE_FILE));
}
}  // namespace SiteAddress
