#include "config/GeneralPageBinding.h"

#include <cstddef>

#include "config/DialogIds.h"
#include "config/GeneralOptionTable.h"

namespace {

using G = GeneralOptions;

constexpr ControlBinding kGeneralPage[] = {
    CheckBoxControl(GeneralRow(offsetof(G, showFrameRate)), IDC_SHOW_FRAME_RATE),
    CheckBoxControl(GeneralRow(offsetof(G, supportPowerDown)), IDC_SUPPORT_POWER_DOWN),
    CheckBoxControl(GeneralRow(offsetof(G, useDisplayMode)), IDC_USE_DISPLAY_MODE),
    CheckBoxControl(GeneralRow(offsetof(G, showDateTime)), IDC_SHOW_DATE_TIME),
    CheckBoxControl(GeneralRow(offsetof(G, fadeOnOpen)), IDC_FADE_ON_OPEN),
    CheckBoxControl(GeneralRow(offsetof(G, escapeOnly)), IDC_ESCAPE_ONLY),
    CheckBoxControl(GeneralRow(offsetof(G, fadeOnClose)), IDC_FADE_ON_CLOSE),
    ListControl(GeneralRow(offsetof(G, frameRateIndex)), IDC_FRAME_RATE),
};

}  // namespace

PageBinding GeneralPageBinding() { return kGeneralPage; }
