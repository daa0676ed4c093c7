/*
 * Ties each general option to its entry number in the settings store, its default and, where it
 * has one, its bound dialog control. Constructing the options sets them from this same table, so a
 * default is changed here. The general page uses the table too, to fill its bound controls and to
 * read them back.
 */
#include "config/GeneralOptionTable.h"

#include "config/DialogIds.h"
#include "config/GeneralOptions.h"

namespace {

using G = GeneralOptions;

// The entry numbers identify saved values, so an existing number must stay with its field. The
// last row's default of 2 selects "30 fps", the third text of the general page's list.
constexpr StoredOption kGeneralOptions[] = {
    DRZ_NUMBER_OPTION(0, G, reserved0, 1, kNoControl),
    DRZ_NUMBER_OPTION(1, G, showFrameRate, 0, CheckBoxControl(IDC_SHOW_FRAME_RATE)),
    DRZ_NUMBER_OPTION(2, G, supportPowerDown, 1, CheckBoxControl(IDC_SUPPORT_POWER_DOWN)),
    DRZ_NUMBER_OPTION(3, G, reserved3, 1, kNoControl),
    DRZ_NUMBER_OPTION(4, G, suppressUpdateNotice, 0, kNoControl),
    DRZ_NUMBER_OPTION(5, G, reserved5, 1.0, kNoControl),
    DRZ_NUMBER_OPTION(7, G, useDisplayMode, 0, CheckBoxControl(IDC_USE_DISPLAY_MODE)),
    DRZ_NUMBER_OPTION(8, G, modeWidth, 0, kNoControl),
    DRZ_NUMBER_OPTION(9, G, modeHeight, 0, kNoControl),
    DRZ_NUMBER_OPTION(10, G, modeBitsPerPixel, 0, kNoControl),
    DRZ_NUMBER_OPTION(11, G, modeRefreshRate, 0, kNoControl),
    DRZ_NUMBER_OPTION(12, G, reserved12, 0, kNoControl),
    DRZ_NUMBER_OPTION(13, G, showDateTime, 0, CheckBoxControl(IDC_SHOW_DATE_TIME)),
    DRZ_NUMBER_OPTION(14, G, fadeOnOpen, 0, CheckBoxControl(IDC_FADE_ON_OPEN)),
    DRZ_NUMBER_OPTION(15, G, escapeOnly, 0, CheckBoxControl(IDC_ESCAPE_ONLY)),
    DRZ_NUMBER_OPTION(16, G, fadeOnClose, 0, CheckBoxControl(IDC_FADE_ON_CLOSE)),
    DRZ_TEXT_OPTION(17, G, musicPath, nullptr, kNoControl),
    DRZ_TEXT_OPTION(75, G, latestVersion, nullptr, kNoControl),
    DRZ_TEXT_OPTION(76, G, notifiedVersion, nullptr, kNoControl),
    DRZ_NUMBER_OPTION(18, G, frameRateIndex, 2, ListControl(IDC_FRAME_RATE)),
};

}  // namespace

OptionTable GeneralOptionTable() { return kGeneralOptions; }

GeneralOptions::GeneralOptions() { ApplyOptionDefaults(GeneralOptionTable(), this); }
