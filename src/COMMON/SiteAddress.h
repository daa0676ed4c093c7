#pragma once
// The addresses on the maker's site that the programs fetch, kept encoded.
// The site's base address is chosen when the programs are built (the CMake
// cache variable DRZ_SITE_BASE_ADDRESS); each program links the variant of
// this unit for the site it is built for.

namespace SiteAddress {
// The update text that the saver's background check reads.
const char* UpdateFileAddress();
// The text file that names the installation notice service of qvupdate.
const char* InstallServiceFileAddress();
}  // namespace SiteAddress
