/*
 * Ties each effect option to its store entry, its field in EffectOptions, its default and its
 * dialog control in one constant table. The defaults are applied from it and the settings page
 * fills and reads its controls through it, so a changed row affects both.
 */
#include "effect/EffectOptionTable.h"

#include <iterator>

#include "config/DialogIds.h"
#include "effect/EffectOptionRanges.h"
#include "effect/EffectOptions.h"

namespace {

using E = EffectOptions;

// The first number is the offset from store entry 100, so density, at 7, is entry 107. Giving a
// row another number would make a value already stored under the old one count for a different
// option. The slider rows take their limits from EffectOptionRanges.h.
constexpr StoredOption kEffectOptions[] = {
    DRZ_NUMBER_OPTION(0, E, glyph3DMode, Glyph3DEnabled,
                      ListControl(IDC_GLYPH_3D, ControlNotice::kListSelectionConfirmed)),
    DRZ_NUMBER_OPTION(1, E, sparks, 1, CheckBoxControl(IDC_SPARKS)),
    DRZ_NUMBER_OPTION(2, E, backgroundNoise, 1, CheckBoxControl(IDC_BACKGROUND_NOISE)),
    DRZ_NUMBER_OPTION(3, E, baseColor, ColorRef(100, 225, 117), SwatchControl(IDC_BASE_COLOR)),
    DRZ_NUMBER_OPTION(4, E, highlightColor, ColorRef(200, 255, 217), SwatchControl(IDC_HIGHLIGHT_COLOR)),
    DRZ_NUMBER_OPTION(5, E, backgroundColor, ColorRef(0, 24, 0), SwatchControl(IDC_BACKGROUND_COLOR)),
    DRZ_NUMBER_OPTION(6, E, noiseColor, ColorRef(0, 0, 0), SwatchControl(IDC_NOISE_COLOR)),
    DRZ_NUMBER_OPTION(7, E, density, 10000, SliderControl(IDC_DENSITY, IDC_DENSITY_TEXT, kDensityRule)),
    DRZ_NUMBER_OPTION(8, E, backgroundLines, 1, CheckBoxControl(IDC_BACKGROUND_LINES)),
    DRZ_NUMBER_OPTION(9, E, hallucinogenic, 0, CheckBoxControl(IDC_HALLUCINOGENIC)),
    DRZ_NUMBER_OPTION(10, E, glyphRotation, 0, CheckBoxControl(IDC_GLYPH_ROTATION)),
    DRZ_NUMBER_OPTION(11, E, characterSet, 0, ListControl(IDC_CHARACTER_SET, ControlNotice::kListSelectionConfirmed)),
    DRZ_NUMBER_OPTION(12, E, fallSpeed, 1.0, SliderControl(IDC_FALL_SPEED, IDC_FALL_SPEED_TEXT, kFallSpeedRule)),
    DRZ_NUMBER_OPTION(13, E, zoomSpeed, 10.0, SliderControl(IDC_ZOOM_SPEED, IDC_ZOOM_SPEED_TEXT, kZoomSpeedRule)),
    DRZ_TEXT_OPTION(14, E, messageLine1, DefaultMessageLine1,
                    EditControl(IDC_MESSAGE_LINE1, ControlNotice::kEditUpdated)),
    DRZ_TEXT_OPTION(15, E, messageLine2, DefaultMessageLine2,
                    EditControl(IDC_MESSAGE_LINE2, ControlNotice::kEditUpdated)),
};
// Stops the build when a row is added or removed without changing kEffectOptionCount; it does not
// check offsets or order.
static_assert(std::size(kEffectOptions) == kEffectOptionCount, "one row per option");

}  // namespace

OptionTable EffectOptionTable() { return kEffectOptions; }
