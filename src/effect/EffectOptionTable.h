#pragma once
// The effect's options in the settings store, in the order in which they are
// exchanged. Entries are offsets from the first entry the host passes (100).
// Ranges, labels and value names are those of the settings page; the Linux
// program's flags take them from here too.

#include <cstddef>
#include <iterator>

#include "config/OptionTable.h"
#include "effect/CharacterSets.h"
#include "effect/EffectOptions.h"
#include "effect/Glyph3DModeLabels.h"

namespace EffectOptionRows {
using E = EffectOptions;

inline constexpr OptionRow kRows[] = {
    DRZ_NUMBER_OPTION(0, E, glyph3DMode, Glyph3DEnabled).Labeled("3D Glyphs").Choices(Glyph3DModeLabel),
    DRZ_NUMBER_OPTION(1, E, sparks, 1).Labeled("Enable sparks"),
    DRZ_NUMBER_OPTION(2, E, backgroundNoise, 1).Labeled("Enable background noise"),
    DRZ_NUMBER_OPTION(3, E, baseColor, ColorRef(100, 225, 117)).Labeled("Base color"),
    DRZ_NUMBER_OPTION(4, E, highlightColor, ColorRef(200, 255, 217)).Labeled("Highlight color"),
    DRZ_NUMBER_OPTION(5, E, backgroundColor, ColorRef(0, 24, 0)).Labeled("Background color"),
    DRZ_NUMBER_OPTION(6, E, noiseColor, ColorRef(0, 0, 0)).Labeled("Noise color"),
    DRZ_NUMBER_OPTION(7, E, density, 10000).Labeled("Density").Within(0, 30000),
    DRZ_NUMBER_OPTION(8, E, backgroundLines, 1).Labeled("Enable background lines"),
    DRZ_NUMBER_OPTION(9, E, hallucinogenic, 0).Labeled("Enable hallucinogenic"),
    DRZ_NUMBER_OPTION(10, E, glyphRotation, 0).Labeled("Enable glyph rotation"),
    DRZ_NUMBER_OPTION(11, E, characterSet, 0).Labeled("Character set").Choices(CharacterSetLabel),
    DRZ_NUMBER_OPTION(12, E, fallSpeed, 1.0).Labeled("Fall speed").Within(0, 10),
    DRZ_NUMBER_OPTION(13, E, zoomSpeed, 10.0).Labeled("Zoom speed").Within(-100, 100),
    DRZ_TEXT_OPTION(14, E, messageLine1, DefaultMessageLine1).Labeled("Message, upper line"),
    DRZ_TEXT_OPTION(15, E, messageLine2, DefaultMessageLine2).Labeled("Message, lower line"),
    DRZ_NUMBER_OPTION(16, E, customSource, CustomFromCharacters)
        .Labeled("Custom glyphs from")
        .Choices(CustomSourceLabel),
    DRZ_WIDE_TEXT_OPTION(17, E, customCharacters).Labeled("Characters"),
    DRZ_WIDE_TEXT_OPTION(18, E, customFontFace).Labeled("Font"),
    DRZ_NUMBER_OPTION(19, E, customFontWeight, 0).Labeled("Font weight").Within(0, kMaxFontWeight),
    DRZ_NUMBER_OPTION(20, E, customFontItalic, 0).Labeled("Italic font"),
    DRZ_WIDE_TEXT_OPTION(21, E, customPicture).Labeled("Picture of glyph cells"),
};
static_assert(std::size(kRows) == kEffectOptionCount, "one row per option");
}  // namespace EffectOptionRows

constexpr OptionTable EffectOptionTable() { return EffectOptionRows::kRows; }

// The row of a field of EffectOptions: EffectRow(offsetof(EffectOptions, density)).
consteval const OptionRow& EffectRow(std::size_t fieldOffset) { return RowOfField(EffectOptionTable(), fieldOffset); }
