#include "effect/GlyphRainSaver.h"

GlyphRainSaver::GlyphRainSaver() = default;

GlyphRainSaver::~GlyphRainSaver() = default;
