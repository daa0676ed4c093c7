#include "xhack/RunOptions.h"

namespace {

using R = RunOptions;

// Entries are unused: these options live on the command line only.
constexpr StoredOption kRunOptions[] = {
    DRZ_NUMBER_OPTION(0, R, showFrameRate, 0, kNoControl),
    DRZ_NUMBER_OPTION(1, R, showDateTime, 0, kNoControl),
    DRZ_NUMBER_OPTION(2, R, frameRate, 30, kNoControl),
    DRZ_NUMBER_OPTION(3, R, seed, kClockSeed, kNoControl),
};

}  // namespace

OptionTable RunOptionTable() { return kRunOptions; }

RunOptions::RunOptions() { ApplyOptionDefaults(RunOptionTable(), this); }
