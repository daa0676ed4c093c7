#pragma once
// The sixteen options of the glyph rain, in the order in which they are
// stored (entries 100 to 115 of the settings store), with their defaults, and
// the float copies of the four colours that the scene draws with.

#include <cstdint>
#include <string>

#include "COMMON/PortableTypes.h"
#include "assets/Vector3.h"

inline constexpr int kMessageCapacity = 260;  // 259 characters and the terminator
inline constexpr int kEffectOptionCount = 16;

// Values of glyph3DMode.
enum Glyph3DMode : std::int32_t { Glyph3DDisable = 0, Glyph3DEnabled = 1, Glyph3DMirrory = 2 };

struct EffectOptions {
  std::int32_t glyph3DMode = Glyph3DEnabled;  // 0 flat only, 1 untextured meshes, 2 reflective meshes
  std::int32_t sparks = 1;                    // a stream head gets a glow sprite with chance 20 in 100
  std::int32_t backgroundNoise = 1;           // random dots behind the glyphs
  COLORREF baseColor = ColorRef(100, 225, 117);    // trail glyphs
  COLORREF highlightColor = ColorRef(200, 255, 217);  // stream heads, message and overlays
  COLORREF backgroundColor = ColorRef(0, 24, 0);   // clear colour
  COLORREF noiseColor = ColorRef(0, 0, 0);         // noise dots
  std::int32_t density = 10000;               // live glyph cells up to which streams are spawned
  std::int32_t backgroundLines = 1;           // thin falling lines behind the glyphs
  std::int32_t hallucinogenic = 0;            // fade instead of clear, every frame drawn twice
  std::int32_t glyphRotation = 0;             // one cell in ten spins about the vertical axis
  std::int32_t characterSet = 0;              // 0 to 8, see CharacterSets.h
  float fallSpeed = 1.0f;                     // multiplies the frame time; above 0 when running
  float zoomSpeed = 10.0f;                    // scene units per simulated second toward the viewer
  char messageLine1[kMessageCapacity] = {};   // upper line of the intro message
  char messageLine2[kMessageCapacity] = {};   // lower line of the intro message
};

// The four colours as floats from 0 to 1, in the order base, highlight,
// background, noise. The scene reads only these.
struct ColorVectors {
  Vector3 base;
  Vector3 highlight;
  Vector3 background;
  Vector3 noise;
};

// The float copy of one colour reference: each byte divided by 255.
Vector3 ColorVector(COLORREF color);

// Fills all four float copies from the colour references.
void UpdateColorVectors(const EffectOptions& options, ColorVectors& colors);

// Every option at its default, the message lines at the default texts.
void SetEffectDefaults(EffectOptions& options);

// The repair a load applies: a fall speed that is not above 0 (zero, negative
// or not a number) becomes 0.1.
void SanitizeLoadedOptions(EffectOptions& options);

// The default texts of the two message lines, decoded.
std::string DefaultMessageLine1();
std::string DefaultMessageLine2();
