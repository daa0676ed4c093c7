// The flag table covers every stored option: each option of the effect's
// table and of the run's table is set by a flag, so the command line, the
// help text and the settings description (all made from the flags) leave
// none out.
#include <gtest/gtest.h>

#include <cstring>

#include "effect/EffectOptionTable.h"
#include "xhack/RunOptions.h"
#include "xhack/SaverFlags.h"

namespace {

bool SomeFlagSets(FlagOptions set, const char* field) {
  for (const SaverFlag& flag : SaverFlags()) {
    if (flag.options == set && flag.field != nullptr && std::strcmp(flag.field, field) == 0) return true;
  }
  return false;
}

TEST(SaverFlags, EveryEffectOptionHasAFlag) {
  for (const StoredOption& option : EffectOptionTable()) {
    EXPECT_TRUE(SomeFlagSets(FlagOptions::Effect, option.field)) << option.field;
  }
}

TEST(SaverFlags, EveryRunOptionHasAFlag) {
  for (const StoredOption& option : RunOptionTable()) {
    EXPECT_TRUE(SomeFlagSets(FlagOptions::Run, option.field)) << option.field;
  }
}

TEST(SaverFlags, EveryFlagNamesAnOptionOfItsTable) {
  for (const SaverFlag& flag : SaverFlags()) {
    if (flag.kind != FlagKind::ColorSet) EXPECT_NE(OptionOfFlag(flag), nullptr) << flag.name;
  }
}

}  // namespace
