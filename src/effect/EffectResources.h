#pragma once
// The names of the embedded resources the effect loads, decoded from their
// stored form. Group A is the atlas of stylised symbols, B the atlas of digits
// and symbols, C the monospaced face, D the invader figures; the custom group,
// built at load time, has group A's resources for when it cannot be; the intro message
// uses the decorative face, the overlays the plain bitmap font.

#include <string>

#include "effect/CharacterSets.h"

std::string GlyphAtlasResource(GlyphGroup group);
std::string GlyphMeshResource(GlyphGroup group);

std::string LogoResource();
std::string OverlayFontResource();
std::string ReflectionMapResource();
std::string MessageFontResource();
std::string SparkResource();

// The one texture name given to slot 0 of every glyph mesh: an embedded
// resource, so attaching it never looks for a file.
std::string MeshTextureName();
