#pragma once
// The general options of the host in the settings store, in the order in
// which they are exchanged: entries 0 to 17 without 6, then 75 and 76, then
// 18. Entry 6 is never used; 19 to 74 are free; the effect's options follow
// from kFirstEffectEntry on. The update check writes entry 75 (latestVersion)
// and 78 itself.

#include <cstddef>

#include "config/GeneralOptions.h"
#include "config/OptionTable.h"

inline constexpr int kFirstEffectEntry = 100;
// The update check's mark that it has succeeded once. Only its presence
// counts, whatever it holds, so it is no option: the table never exchanges it.
inline constexpr int kUpdateCheckDoneEntry = 78;

namespace GeneralOptionRows {
using G = GeneralOptions;

inline constexpr OptionRow kRows[] = {
    DRZ_NUMBER_OPTION(0, G, reserved0, 1),
    DRZ_NUMBER_OPTION(1, G, showFrameRate, 0),
    DRZ_NUMBER_OPTION(2, G, supportPowerDown, 1),
    DRZ_NUMBER_OPTION(3, G, reserved3, 1),
    DRZ_NUMBER_OPTION(4, G, suppressUpdateNotice, 0),
    DRZ_NUMBER_OPTION(5, G, reserved5, 1.0),
    DRZ_NUMBER_OPTION(7, G, useDisplayMode, 0),
    DRZ_NUMBER_OPTION(8, G, modeWidth, 0),
    DRZ_NUMBER_OPTION(9, G, modeHeight, 0),
    DRZ_NUMBER_OPTION(10, G, modeBitsPerPixel, 0),
    DRZ_NUMBER_OPTION(11, G, modeRefreshRate, 0),
    DRZ_NUMBER_OPTION(12, G, reserved12, 0),
    DRZ_NUMBER_OPTION(13, G, showDateTime, 0),
    DRZ_NUMBER_OPTION(14, G, fadeOnOpen, 0),
    DRZ_NUMBER_OPTION(15, G, escapeOnly, 0),
    DRZ_NUMBER_OPTION(16, G, fadeOnClose, 0),
    DRZ_TEXT_OPTION(17, G, musicPath, nullptr),
    DRZ_TEXT_OPTION(75, G, latestVersion, nullptr),
    DRZ_TEXT_OPTION(76, G, notifiedVersion, nullptr),
    DRZ_NUMBER_OPTION(18, G, frameRateIndex, 2),
};
}  // namespace GeneralOptionRows

constexpr OptionTable GeneralOptionTable() { return GeneralOptionRows::kRows; }

// The row of a field of GeneralOptions: GeneralRow(offsetof(GeneralOptions, musicPath)).
consteval const OptionRow& GeneralRow(std::size_t fieldOffset) { return RowOfField(GeneralOptionTable(), fieldOffset); }
