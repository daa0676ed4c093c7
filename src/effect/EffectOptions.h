#pragma once
// The options of the glyph rain and the float copies of the four colours
// that the scene draws with. Their entries in the settings store (100 to
// 121) and their defaults are those of the effect's option table
// (EffectOptionTable.h). The custom character set's texts are UTF-8.

#include <cstdint>
#include <string>

#include "COMMON/PortableTypes.h"
#include "assets/Vector3.h"

inline constexpr int kMessageCapacity = 260;  // 259 characters and the terminator
inline constexpr int kEffectOptionCount = 22;
// The most characters a custom set draws: one per atlas cell.
inline constexpr int kCustomCharacterLimit = 96;
// UTF-8 bytes and the terminator: four bytes for each of the characters.
inline constexpr int kCustomCharactersCapacity = 4 * kCustomCharacterLimit + 1;
// A face name (at most 31 UTF-16 units on Windows) or a fontconfig pattern.
inline constexpr int kCustomFontFaceCapacity = 260;
// Room for any Windows path of up to 259 UTF-16 units, 3 UTF-8 bytes each.
inline constexpr int kCustomPictureCapacity = 1024;

// Values of glyph3DMode.
enum Glyph3DMode : std::int32_t { Glyph3DDisable = 0, Glyph3DEnabled = 1, Glyph3DMirrory = 2 };

// Values of customSource: where the custom character set's glyphs come from.
enum CustomSource : std::int32_t { CustomFromCharacters = 0, CustomFromPicture = 1 };
inline constexpr std::int32_t kCustomSourceCount = 2;
// customFontWeight: 0 asks for the face's regular weight; otherwise 1 to
// 1000 as fonts weigh (400 regular, 700 bold).
inline constexpr std::int32_t kMaxFontWeight = 1000;

struct EffectOptions {
  // Every option at its default, the message lines at the default texts.
  EffectOptions();

  std::int32_t glyph3DMode{};             // 0 flat only, 1 untextured meshes, 2 reflective meshes
  std::int32_t sparks{};                  // a stream head gets a glow sprite with chance 20 in 100
  std::int32_t backgroundNoise{};         // random dots behind the glyphs
  COLORREF baseColor{};                   // trail glyphs
  COLORREF highlightColor{};              // stream heads, message and overlays
  COLORREF backgroundColor{};             // clear colour
  COLORREF noiseColor{};                  // noise dots
  std::int32_t density{};                 // live glyph cells up to which streams are spawned
  std::int32_t backgroundLines{};         // thin falling lines behind the glyphs
  std::int32_t hallucinogenic{};          // fade instead of clear, every frame drawn twice
  std::int32_t glyphRotation{};           // one cell in ten spins about the vertical axis
  std::int32_t characterSet{};            // 0 to 9, see CharacterSets.h
  float fallSpeed{};                      // multiplies the frame time; above 0 when running
  float zoomSpeed{};                      // scene units per simulated second toward the viewer
  char messageLine1[kMessageCapacity]{};  // upper line of the intro message
  char messageLine2[kMessageCapacity]{};  // lower line of the intro message

  // The custom character set (CharsetCustom).
  std::int32_t customSource{};                         // CustomSource: the custom set's characters or its picture
  char customCharacters[kCustomCharactersCapacity]{};  // UTF-8; the cells in order, blanks and repeats skipped
  char customFontFace[kCustomFontFaceCapacity]{};      // face name (Windows) or fontconfig pattern (Linux)
  std::int32_t customFontWeight{};                     // 0 regular, else 1 to 1000
  std::int32_t customFontItalic{};                     // 1: the italic face
  char customPicture[kCustomPictureCapacity]{};        // path of a picture of 12 x 8 glyph cells
};

// The label of a value of customSource on the settings page; null outside 0 to 1.
const char* CustomSourceLabel(std::int32_t source);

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

// The repair a load applies once the store has put every float that does not
// fit its option at its default: a fall speed that is not above 0 (the slider's
// lowest position stores 0) becomes 0.1.
void SanitizeLoadedOptions(EffectOptions& options);

// The default texts of the two message lines, decoded.
std::string DefaultMessageLine1();
std::string DefaultMessageLine2();
