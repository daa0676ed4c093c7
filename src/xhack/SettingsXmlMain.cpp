// Writes the module's settings description to the file named by its one
// argument; the build runs it, so the installed XML follows the flag table.
#include <cstdio>
#include <string>

#include "xhack/SettingsXml.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: drizzlet_settings_xml OUTPUT\n");
    return 2;
  }
  const std::string xml = SettingsXml();
  std::FILE* file = std::fopen(argv[1], "wb");
  if (file == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  const bool written = std::fwrite(xml.data(), 1, xml.size(), file) == xml.size();
  return std::fclose(file) == 0 && written ? 0 : 1;
}
