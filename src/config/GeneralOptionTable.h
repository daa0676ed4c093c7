#pragma once
// The general options of the host in the settings store, in the order in
// which they are exchanged: entries 0 to 17 without 6, then 75 and 76, then
// 18. Entry 6 is never used; 19 to 74 are free; the effect's options follow
// from kFirstEffectEntry on. The update check writes entry 75 (latestVersion)
// and 78 itself.

#include "config/OptionTable.h"

inline constexpr int kFirstEffectEntry = 100;
// The update check's mark that it has succeeded once. Only its presence
// counts, whatever it holds, so it is no option: the table never exchanges it.
inline constexpr int kUpdateCheckDoneEntry = 78;

OptionTable GeneralOptionTable();
