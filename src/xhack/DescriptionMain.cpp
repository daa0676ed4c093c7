// Writes one of the texts made from the flag table to a file: the module's
// settings description (xml) or its manual page (man). The build runs it, so
// what is installed follows the table.
#include <cstdio>
#include <string>

#include "xhack/ManualPage.h"
#include "xhack/SettingsXml.h"

int main(int argc, char** argv) {
  const std::string kind = argc == 3 ? argv[1] : "";
  if (kind != "xml" && kind != "man") {
    std::fprintf(stderr, "usage: drizzlet_describe xml|man OUTPUT\n");
    return 2;
  }
  const std::string text = kind == "xml" ? SettingsXml() : ManualPage();
  std::FILE* file = std::fopen(argv[2], "wb");
  if (file == nullptr) {
    std::perror(argv[2]);
    return 1;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written ? 0 : 1;
}
