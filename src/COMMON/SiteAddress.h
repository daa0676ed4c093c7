#pragma once
// The addresses on the maker's site that the programs fetch, kept encoded.
// The site's base address is chosen when the programs are built (the CMake
// cache variable DRZ_SITE_BASE_ADDRESS); each program links the variant of
// this unit for the site it is built for.

#include "COMMON/EncodedText.h"

// The site's files, under its base address (tools/updatesite writes them).
#define DRZ_SITE_UPDATE_FILE "drizzlet-versions.txt"
#define DRZ_SITE_INSTALL_SERVICE_FILE "external/install.txt"

namespace SiteAddress {
// The update text that the saver's background check reads.
EncodedText UpdateFileAddress();
// The text file that names the installation notice service of qvupdate.
EncodedText InstallServiceFileAddress();
}  // namespace SiteAddress
