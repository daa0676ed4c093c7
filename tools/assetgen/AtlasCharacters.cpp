/*
 * Assigns a character and font to each atlas cell, and picks the cells that also become meshes.
 * The cell functions append their characters group by group, so a cell's number is just its place
 * in that order, and the mesh functions refer to cells by that number. Both sides therefore have
 * to change together: a character inserted early shifts every later index. Cells hold a pointer to
 * the font passed in, which must outlive them.
 */
#include "AtlasCharacters.h"

#include <string_view>

#include "assets/FontAtlasTable.h"

namespace {

constexpr std::u32string_view kKana =
    U"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン";
constexpr std::u32string_view kVoicedKana = U"ガギグゲゴザジズゼゾダヂヅデドバビブベボ";
constexpr std::u32string_view kSmallKana = U"ァィゥェォャュョッ";
constexpr std::u32string_view kKanaMarks = U"0123456789:=*+<>|Z";  // digits first, then marks

constexpr std::u32string_view kSegmentMarks = U"$%&()*+/<=>?@\\^|~\"";

}  // namespace

std::vector<AtlasCell> TextLayoutCells(const FontFace& font) {
  std::vector<AtlasCell> cells;
  for (int i = 0; i < kAtlasCells; ++i)
    cells.push_back(AtlasCell{&font, static_cast<char32_t>(FontCellCharacter(i)), false});
  return cells;
}

std::vector<AtlasCell> KanaCells(const FontFace& kana) {
  std::vector<AtlasCell> cells;
  for (char32_t c : kKanaMarks) cells.push_back(AtlasCell{&kana, c, c >= U'0' && c <= U'9'});
  for (char32_t c : kKana) cells.push_back(AtlasCell{&kana, c, true});
  for (char32_t c : kVoicedKana) cells.push_back(AtlasCell{&kana, c, true});
  for (char32_t c : kSmallKana) cells.push_back(AtlasCell{&kana, c, true});
  // A few plain ones among the mirrored, as the rain mixes them.
  for (char32_t c : std::u32string_view(U"ハミヲ")) cells.push_back(AtlasCell{&kana, c, false});
  // The groups add up to 18 + 46 + 20 + 9 + 3 = 96, exactly the 12 x 8 grid. A shorter list would
  // be padded with empty cells, a longer one cut.
  cells.resize(kAtlasCells);
  return cells;
}

std::vector<AtlasCell> SegmentCells(const FontFace& sevenSegment, const FontFace& fourteenSegment) {
  std::vector<AtlasCell> cells;
  for (char32_t c = U'0'; c <= U'9'; ++c) cells.push_back(AtlasCell{&sevenSegment, c, false});
  for (char32_t c = U'A'; c <= U'Z'; ++c) cells.push_back(AtlasCell{&fourteenSegment, c, false});
  for (char32_t c : kSegmentMarks) cells.push_back(AtlasCell{&fourteenSegment, c, false});
  for (char32_t c = U'0'; c <= U'9'; ++c) cells.push_back(AtlasCell{&sevenSegment, c, true});
  // 64 cells are filled by now; these letters make 90, and the next loop adds mirrored A to F to
  // reach 96.
  for (char32_t c = U'A'; c <= U'Z' && cells.size() < kAtlasCells; ++c)
    cells.push_back(AtlasCell{&sevenSegment, c, false});
  for (char32_t c = U'A'; cells.size() < kAtlasCells; ++c) cells.push_back(AtlasCell{&fourteenSegment, c, true});
  return cells;
}

std::vector<int> TypewriterMeshCells() {
  std::vector<int> cells;
  for (char32_t c : std::u32string_view(U"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ@#$&"))
    cells.push_back(static_cast<int>(c) - 32);
  return cells;
}

std::vector<int> KanaMeshCells() {
  std::vector<int> cells;
  for (int i = 0; i < 10; ++i) cells.push_back(i);  // the mirrored digits
  // Starts after the 18 digits and marks, giving cells 18 to 39, the first 22 katakana.
  for (int i = 0; i < 22; ++i) cells.push_back(static_cast<int>(kKanaMarks.size()) + i);
  return cells;
}

std::vector<int> SegmentMeshCells() {
  std::vector<int> cells;
  for (int i = 0; i < 36; ++i) cells.push_back(i);  // digits and letters
  cells.push_back(36);                              // "$"
  cells.push_back(38);                              // "&"
  return cells;
}
