#pragma once
// The effect's options in the settings store, in the order in which they are
// exchanged. Entries are offsets from the first entry the host passes (100).

#include "config/OptionTable.h"

OptionTable EffectOptionTable();
