#include "effect/EffectOptionTable.h"

#include <iterator>

#include "config/DialogIds.h"
#include "effect/EffectOptionRanges.h"
#include "effect/EffectOptions.h"

namespace {

using E = EffectOptions;

constexpr StoredOption kEffectOptions[] = {
    DRZ_NUMBER_OPTION(0, E, glyph3DMode, Glyph3DEnabled, IDC_GLYPH_3D),
    DRZ_NUMBER_OPTION(1, E, sparks, 1, IDC_SPARKS),
    DRZ_NUMBER_OPTION(2, E, backgroundNoise, 1, IDC_BACKGROUND_NOISE),
    DRZ_NUMBER_OPTION(3, E, baseColor, ColorRef(100, 225, 117), IDC_BASE_COLOR),
    DRZ_NUMBER_OPTION(4, E, highlightColor, ColorRef(200, 255, 217), IDC_HIGHLIGHT_COLOR),
    DRZ_NUMBER_OPTION(5, E, backgroundColor, ColorRef(0, 24, 0), IDC_BACKGROUND_COLOR),
    DRZ_NUMBER_OPTION(6, E, noiseColor, ColorRef(0, 0, 0), IDC_NOISE_COLOR),
    DRZ_NUMBER_OPTION(7, E, density, 10000, IDC_DENSITY),
    DRZ_NUMBER_OPTION(8, E, backgroundLines, 1, IDC_BACKGROUND_LINES),
    DRZ_NUMBER_OPTION(9, E, hallucinogenic, 0, IDC_HALLUCINOGENIC),
    DRZ_NUMBER_OPTION(10, E, glyphRotation, 0, IDC_GLYPH_ROTATION),
    DRZ_NUMBER_OPTION(11, E, characterSet, 0, IDC_CHARACTER_SET),
    DRZ_RANGED_OPTION(12, E, fallSpeed, 1.0, kFallSpeedRule.minimum, kFallSpeedRule.maximum, IDC_FALL_SPEED),
    DRZ_RANGED_OPTION(13, E, zoomSpeed, 10.0, kZoomSpeedRule.minimum, kZoomSpeedRule.maximum, IDC_ZOOM_SPEED),
    DRZ_TEXT_OPTION(14, E, messageLine1, DefaultMessageLine1, IDC_MESSAGE_LINE1),
    DRZ_TEXT_OPTION(15, E, messageLine2, DefaultMessageLine2, IDC_MESSAGE_LINE2),
};
static_assert(std::size(kEffectOptions) == kEffectOptionCount, "one row per option");

}  // namespace

OptionTable EffectOptionTable() { return kEffectOptions; }
