/*
 * Ties the controls of the effect's settings page to the fields they edit. Each row finds its
 * option through the field's offset in EffectOptions, so the option table can be reordered without
 * touching this list.
 */
#include "effect/EffectPageBinding.h"

#include <windows.h>

#include <cstddef>

#include "config/DialogIds.h"
#include "effect/EffectOptionTable.h"

namespace {

using E = EffectOptions;

// The custom font's face, weight and italic and the picture path have no row here, because the
// choosers behind CustomGlyphPanel write them. The last number of a slider row equals the third
// number of that option's rule in EffectOptionRanges.h (10 for fall speed, 1 for the others), so
// change both together.
constexpr ControlBinding kEffectPage[] = {
    ListControl(EffectRow(offsetof(E, glyph3DMode)), IDC_GLYPH_3D, CBN_SELENDOK),
    CheckBoxControl(EffectRow(offsetof(E, sparks)), IDC_SPARKS),
    CheckBoxControl(EffectRow(offsetof(E, backgroundNoise)), IDC_BACKGROUND_NOISE),
    SwatchControl(EffectRow(offsetof(E, baseColor)), IDC_BASE_COLOR),
    SwatchControl(EffectRow(offsetof(E, highlightColor)), IDC_HIGHLIGHT_COLOR),
    SwatchControl(EffectRow(offsetof(E, backgroundColor)), IDC_BACKGROUND_COLOR),
    SwatchControl(EffectRow(offsetof(E, noiseColor)), IDC_NOISE_COLOR),
    SliderControl(EffectRow(offsetof(E, density)), IDC_DENSITY, IDC_DENSITY_TEXT, 1.0f),
    CheckBoxControl(EffectRow(offsetof(E, backgroundLines)), IDC_BACKGROUND_LINES),
    CheckBoxControl(EffectRow(offsetof(E, hallucinogenic)), IDC_HALLUCINOGENIC),
    CheckBoxControl(EffectRow(offsetof(E, glyphRotation)), IDC_GLYPH_ROTATION),
    ListControl(EffectRow(offsetof(E, characterSet)), IDC_CHARACTER_SET, CBN_SELENDOK),
    SliderControl(EffectRow(offsetof(E, fallSpeed)), IDC_FALL_SPEED, IDC_FALL_SPEED_TEXT, 10.0f),
    SliderControl(EffectRow(offsetof(E, zoomSpeed)), IDC_ZOOM_SPEED, IDC_ZOOM_SPEED_TEXT, 1.0f),
    EditControl(EffectRow(offsetof(E, messageLine1)), IDC_MESSAGE_LINE1, EN_UPDATE),
    EditControl(EffectRow(offsetof(E, messageLine2)), IDC_MESSAGE_LINE2, EN_UPDATE),
    ListControl(EffectRow(offsetof(E, customSource)), IDC_CUSTOM_SOURCE, CBN_SELENDOK),
    EditControl(EffectRow(offsetof(E, customCharacters)), IDC_CUSTOM_CHARACTERS, EN_UPDATE),
};

}  // namespace

// The rows have static storage, so they outlive any binding that refers to them.
PageBinding EffectPageBinding() { return kEffectPage; }
