// Prints the settings store's entries as the program's option tables give
// them, one "field entry kind" line per option, so that the end-to-end
// scripts write their settings under the numbers the program really uses.

#include <cstdio>

#include "config/GeneralOptionTable.h"
#include "effect/EffectOptionTable.h"

namespace {

const char* KindName(OptionKind kind) {
  switch (kind) {
    case OptionKind::Integer: return "integer";
    case OptionKind::Float: return "float";
    case OptionKind::Text: return "text";
    case OptionKind::WideText: return "wide-text";
  }
  return "?";
}

void PrintTable(OptionTable table, int firstEntry) {
  for (const OptionRow& option : table) {
    std::printf("%s %d %s\n", option.field, firstEntry + option.entry, KindName(option.kind));
  }
}

}  // namespace

int main() {
  PrintTable(GeneralOptionTable(), 0);
  PrintTable(EffectOptionTable(), kFirstEffectEntry);
  return 0;
}
