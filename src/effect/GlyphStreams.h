#pragma once
// The simulation behind the glyph rain: streams of glyph cells are spawned as
// columns, step down one row at a time in lockstep, take their symbols from a
// fixed table by row (so the glyphs seem to stay put while the bright head runs
// down through them), fade behind the head and at the end of their life, and
// drift toward the viewer at the zoom speed.
//
// Scene space: x to the right, y up, z toward the viewer; the camera sits at
// depth camZ (the view's depth translation), glyph cells are 10 units apart in
// a flat column and 15 in a column of 3D glyphs.

#include <cstdint>
#include <span>

#include "COMMON/GrowArray.h"
#include "effect/EffectOptions.h"
#include "effect/GlyphCell.h"
#include "effect/RandomGenerator.h"

inline constexpr std::int32_t kTableSize = 2000;  // entries of the symbol and mesh tables
inline constexpr std::int32_t kCellListGrowthStep = 128;
inline constexpr std::int32_t kMaxStreamsPerUpdate = 7;
inline constexpr float kFieldOfView = 50.0f;  // degrees, vertical
inline constexpr float kAspect = 1.33f;       // of the view, whatever the window's shape

// The height of the view at distance d for a vertical field of view fovy in
// degrees: 2 x tan(fovy x pi / 360) x |d|.
float VisibleHeight(float fovy, float d);

// The camera's depth translation for a zoom speed: -(500 + 2 x zoomSpeed).
float CameraDepth(float zoomSpeed);

// Where a stream spawned at depth z stands for a camera at depth camZ: the view
// height there, the column top y0 (half the height of the 1.33 view), the half
// width of the view (x is drawn from -halfWidth to halfWidth) and the lifetime
// base N, the steps needed to fall from y0 to -y0 with the given step size.
struct StreamGeometry {
  float visibleHeight;
  float top;
  float halfWidth;
  std::int32_t lifetimeSteps;
};
StreamGeometry ComputeStreamGeometry(float z, float camZ, float stepSize);

class GlyphStreams {
 public:
  // The options and colours are read at every spawn and update; they and the
  // generator must outlive the model.
  GlyphStreams(const EffectOptions& options, const ColorVectors& colors, RandomGenerator& random);
  GlyphStreams(const GlyphStreams&) = delete;
  GlyphStreams& operator=(const GlyphStreams&) = delete;

  void SetCameraDepth(float camZ) { camZ_ = camZ; }
  float CameraDepthValue() const { return camZ_; }

  // Fills the symbol table with symbols of the character set and the mesh
  // table with mesh numbers below meshCount. The custom set picks only among
  // customCells (any cell when there are none); with no meshes, every stream
  // is flat. The cells must outlive the model. False when a table cannot be
  // had.
  bool BuildTables(std::int32_t meshCount, std::span<const std::int32_t> customCells = {});
  // One random atlas cell of the current character set.
  std::int8_t PickSymbol();
  // Adds the cells of one stream at the end of the list; when the list cannot
  // grow, the stream ends with the cells made so far.
  void SpawnStream();
  // Spawns up to 7 streams while the cell count is below the density, then
  // advances every cell by dt seconds (scaled by the fall speed), drops the
  // dead ones and sorts the list by sort key: StepCells, then SortCells.
  void UpdateCells(float dt);
  void StepCells(float dt);
  void SortCells();
  // Deletes every cell.
  void DeleteCells();

  // The live cells by value, in one block; in drawing order after an update.
  const GrowArray<GlyphCell>& Cells() const { return cellList_; }
  const GrowArray<std::uint8_t>& SymbolTable() const { return symbolTable_; }
  const GrowArray<std::uint8_t>& MeshTable() const { return meshTable_; }
  // The mesh a 3D cell shows now: meshTable[(tableOffset + stepCount) mod 2000].
  std::int32_t MeshOf(const GlyphCell& cell) const;

 private:
  // Advances cells [first, end), at most 256 of them, by dt; writes the
  // indices of the cells that died, in list order, to died and returns how
  // many there are.
  std::int32_t StepBlock(std::int32_t first, std::int32_t end, float dt, bool spin, std::int32_t* died);
  // Moves the cell to a random place of the tables and sets its next jump.
  void JumpInTable(GlyphCell& cell);

  const EffectOptions& options_;
  const ColorVectors& colors_;
  RandomGenerator& random_;
  float camZ_ = 0;
  std::int32_t meshCount_ = 0;
  std::span<const std::int32_t> customCells_;  // the only cells the custom set picks, if any
  GrowArray<GlyphCell> cellList_{kCellListGrowthStep};
  GrowArray<std::uint8_t> symbolTable_;
  GrowArray<std::uint8_t> meshTable_;
  // The leading cells known to be in key order: the survivors of the last
  // sort. Cells spawned since follow them.
  std::int32_t sortedCount_ = 0;
  GrowArray<GlyphCell> sortScratch_;  // the newly spawned cells while they are merged in
};

// Sorts cells by sort key, smallest first, when the first sortedPrefix cells
// are known to be in order: only the rest is sorted, then merged in (on equal
// keys the cells in order come first), with scratch holding it meanwhile.
// sortedPrefix 0 sorts any list.
void SortCellsByKey(GrowArray<GlyphCell>& cells, std::int32_t sortedPrefix, GrowArray<GlyphCell>& scratch);
