#pragma once
// Keeping the cell list in key order from one update to the next. The
// survivors of the last sort are still in order, so only the cells spawned
// since are sorted; they are merged in while the cells that died are dropped,
// in one move of each surviving cell. On equal keys the cells already in
// order come first, and the new cells keep the order a std::sort gives them.

#include <cstdint>

#include "COMMON/GrowArray.h"
#include "effect/GlyphCell.h"

// A block of cells of the sorted part, [start, end), that the merge moves by
// shift places.
struct CellRun {
  std::int32_t start;
  std::int32_t end;
  std::int32_t shift;
};

// The merge's working lists, kept from one update to the next so that an
// update does not allocate.
struct CellMergeScratch {
  GrowArray<GlyphCell> newCells;  // the new cells that survive, then in key order
  GrowArray<CellRun> runs;        // the sorted part's blocks, in list order
  GrowArray<std::int32_t> slots;  // where each new cell placed among them goes
};

// Sorts cells by key, smallest first, when the first sortedPrefix of them are
// in key order, dropping the cells at the deadCount ascending indices dead.
// sortedPrefix 0 sorts any list. When the scratch lists cannot grow, the dead
// cells are dropped first and the standard in-place merge does the rest.
void SortCellsByKey(GrowArray<GlyphCell>& cells, std::int32_t sortedPrefix, const std::int32_t* dead,
                    std::int32_t deadCount, CellMergeScratch& scratch);
