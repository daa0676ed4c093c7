// The site addresses of the programs' test builds: the tests' loopback site
// (loopback_site.py beside this file), on the port that the operating system
// gave it when it started and that it hands on to the tests it runs in
// DRZ_TEST_SITE_PORT. The port is read when the program runs, so that test
// runs of several build trees at once each reach their own site. The shipped
// programs link src/COMMON/SiteAddress.cpp instead, whose address is fixed at
// build time.
#include <cstdlib>
#include <string>

#include "COMMON/SiteAddress.h"

namespace {

// The address of the file on the loopback site, encoded as the programs keep
// every address. Without a port in the environment it names port 0, where
// no site answers.
EncodedText LoopbackAddress(const char* file) {
  const char* port = std::getenv("DRZ_TEST_SITE_PORT");
  const std::string address =
      std::string("http://127.0.0.1:") + (port != nullptr && *port != '\0' ? port : "0") + "/" + file;
  return EncodedText(EncodeText(address).c_str());
}

}  // namespace

namespace SiteAddress {
EncodedText UpdateFileAddress() { return LoopbackAddress(DRZ_SITE_UPDATE_FILE); }
EncodedText InstallServiceFileAddress() { return LoopbackAddress(DRZ_SITE_INSTALL_SERVICE_FILE); }
}  // namespace SiteAddress
