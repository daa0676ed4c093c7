// The flag table covers every option: each option of the effect's table and
// of the run's table is set by a flag, so the command line, the help text and
// the settings description (all made from the flags) leave none out.
#include <gtest/gtest.h>

#include "effect/EffectOptionTable.h"
#include "xhack/RunOptions.h"
#include "xhack/SaverFlags.h"

namespace {

bool SomeFlagSets(const OptionRow& option) {
  for (const SaverFlag& flag : SaverFlags()) {
    if (flag.row == &option) return true;
  }
  return false;
}

bool IsRowOf(OptionTable table, const OptionRow* row) {
  for (const OptionRow& member : table) {
    if (&member == row) return true;
  }
  return false;
}

TEST(SaverFlags, EveryEffectOptionHasAFlag) {
  for (const OptionRow& option : EffectOptionTable()) EXPECT_TRUE(SomeFlagSets(option)) << option.field;
}

TEST(SaverFlags, EveryRunOptionHasAFlag) {
  for (const OptionRow& option : RunOptionTable()) EXPECT_TRUE(SomeFlagSets(option)) << option.field;
}

TEST(SaverFlags, EveryFlagPointsAtARowOfItsTable) {
  for (const SaverFlag& flag : SaverFlags()) {
    if (flag.kind == FlagKind::ColorSet) continue;
    const OptionTable table = flag.options == FlagOptions::Effect ? EffectOptionTable() : RunOptionTable();
    EXPECT_TRUE(IsRowOf(table, flag.row)) << flag.name;
  }
}

}  // namespace
