#include "effect/CellListMerge.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr auto ByKey = [](const GlyphCell& a, const GlyphCell& b) { return a.sortKey < b.sortKey; };

std::size_t Bytes(std::int32_t cells) { return static_cast<std::size_t>(cells) * sizeof(GlyphCell); }

// Room for n elements, keeping nothing: scratch contents never outlive a sort.
template <typename T>
bool MakeRoom(GrowArray<T>& list, std::int32_t n) {
  if (list.Capacity() >= n) {
    list.Truncate(0);
    return true;
  }
  return list.Reserve(n);
}

// Drops the cells at the ascending indices [dead, deadEnd): each block of
// survivors between two dead cells closes up in one move.
std::int32_t DropDead(GlyphCell* cells, std::int32_t count, const std::int32_t* dead, const std::int32_t* deadEnd) {
  std::int32_t kept = 0;
  std::int32_t runStart = 0;
  for (const std::int32_t* d = dead;; ++d) {
    const std::int32_t runEnd = d < deadEnd ? *d : count;
    if (runEnd > runStart && kept != runStart) std::memmove(cells + kept, cells + runStart, Bytes(runEnd - runStart));
    kept += std::max(0, runEnd - runStart);
    if (d == deadEnd) return kept;
    runStart = *d + 1;
  }
}

// Copies the cells of [first, count) that are not at the ascending indices
// [dead, deadEnd) to out; returns how many.
std::int32_t CopySurvivors(const GlyphCell* cells, std::int32_t first, std::int32_t count, const std::int32_t* dead,
                           const std::int32_t* deadEnd, GlyphCell* out) {
  std::int32_t copied = 0;
  std::int32_t runStart = first;
  for (const std::int32_t* d = dead;; ++d) {
    const std::int32_t runEnd = d < deadEnd ? *d : count;
    if (runEnd > runStart) std::memcpy(out + copied, cells + runStart, Bytes(runEnd - runStart));
    copied += std::max(0, runEnd - runStart);
    if (d == deadEnd) return copied;
    runStart = *d + 1;
  }
}

// The last cell of [0, prefix) not at the ascending indices [dead, deadEnd),
// all of them below prefix; null when every one died.
const GlyphCell* LastSurvivor(const GlyphCell* cells, std::int32_t prefix, const std::int32_t* dead,
                              const std::int32_t* deadEnd) {
  std::int32_t i = prefix - 1;
  while (deadEnd > dead && i >= 0 && deadEnd[-1] == i) {
    --deadEnd;
    --i;
  }
  return i >= 0 ? cells + i : nullptr;
}

// The sorted part [0, prefix) cut into blocks at its dead cells and at the
// places where the sorted new cells go (after every cell of an equal key),
// with how far each block moves: up by one for each new cell before it, down
// by one for each dead cell before it. The slots of the new cells that go
// among the sorted part are noted; returns the first new cell that goes
// after all of it.
std::int32_t PlanMerge(const GlyphCell* cells, std::int32_t prefix, const std::int32_t* dead,
                       const std::int32_t* deadEnd, const GlyphCell* newCells, std::int32_t from, std::int32_t to,
                       CellMergeScratch& scratch) {
  std::int32_t shift = 0;
  std::int32_t runStart = 0;
  std::int32_t next = from;
  const GlyphCell* searchFrom = cells;
  const auto placeOf = [&](std::int32_t n) {
    return n < to ? static_cast<std::int32_t>(std::upper_bound(searchFrom, cells + prefix, newCells[n], ByKey) - cells)
                  : prefix;
  };
  std::int32_t place = placeOf(next);
  for (;;) {
    const std::int32_t deadAt = dead < deadEnd ? *dead : prefix;
    const std::int32_t cut = std::min(place, deadAt);
    if (cut > runStart) scratch.runs.Append(CellRun{runStart, cut, shift});
    if (cut == prefix) return next;
    if (place <= deadAt) {
      scratch.slots.Append(place + shift);
      ++shift;
      runStart = place;
      searchFrom = cells + place;
      place = placeOf(++next);
    } else {
      --shift;
      runStart = deadAt + 1;
      ++dead;
    }
  }
}

// Moves the planned blocks. Blocks moving down go first, front to back, then
// those moving up, back to front: no block then lands on one not yet moved.
void MoveRuns(GlyphCell* cells, const GrowArray<CellRun>& runs) {
  for (const CellRun& run : runs) {
    if (run.shift < 0) std::memmove(cells + run.start + run.shift, cells + run.start, Bytes(run.end - run.start));
  }
  for (std::int32_t r = runs.Length() - 1; r >= 0; --r) {
    const CellRun& run = runs[r];
    if (run.shift > 0) std::memmove(cells + run.start + run.shift, cells + run.start, Bytes(run.end - run.start));
  }
}

// The fall-back without scratch lists: the dead dropped, the unsorted rest
// sorted and merged in place.
void SortInPlace(GrowArray<GlyphCell>& cells, std::int32_t sortedPrefix, const std::int32_t* dead,
                 const std::int32_t* deadEnd) {
  const auto deadInPrefix = static_cast<std::int32_t>(std::lower_bound(dead, deadEnd, sortedPrefix) - dead);
  cells.Truncate(DropDead(cells.begin(), cells.Length(), dead, deadEnd));
  GlyphCell* first = cells.begin();
  GlyphCell* last = cells.end();
  const std::int32_t lastKnown = std::max(0, sortedPrefix - deadInPrefix - 1);
  GlyphCell* sortedEnd = std::is_sorted_until(first + lastKnown, last, ByKey);
  std::sort(sortedEnd, last, ByKey);
  std::inplace_merge(first, sortedEnd, last, ByKey);
}

}  // namespace

void SortCellsByKey(GrowArray<GlyphCell>& cells, std::int32_t sortedPrefix, const std::int32_t* dead,
                    std::int32_t deadCount, CellMergeScratch& scratch) {
  const std::int32_t count = cells.Length();
  const std::int32_t prefix = std::clamp(sortedPrefix, 0, count);
  const std::int32_t* deadEnd = dead + deadCount;
  const std::int32_t* newDead = std::lower_bound(dead, deadEnd, prefix);
  const auto survivors = static_cast<std::int32_t>(count - deadCount);
  const std::int32_t newCount = count - prefix - static_cast<std::int32_t>(deadEnd - newDead);
  if (!MakeRoom(scratch.newCells, newCount) || !MakeRoom(scratch.runs, deadCount + newCount + 1) ||
      !MakeRoom(scratch.slots, newCount)) {
    SortInPlace(cells, prefix, dead, deadEnd);
    return;
  }
  GlyphCell* all = cells.begin();
  GlyphCell* fresh = scratch.newCells.Data();
  CopySurvivors(all, prefix, count, newDead, deadEnd, fresh);

  // New cells may happen to continue the order of the sorted part's last
  // survivor; those stay where they are and only the rest is sorted.
  const GlyphCell* last = LastSurvivor(all, prefix, dead, newDead);
  std::int32_t inOrder = 0;
  if (newCount > 0 && (last == nullptr || !ByKey(fresh[0], *last))) {
    inOrder = static_cast<std::int32_t>(std::is_sorted_until(fresh, fresh + newCount, ByKey) - fresh);
  }
  std::sort(fresh + inOrder, fresh + newCount, ByKey);

  const std::int32_t after = PlanMerge(all, prefix, dead, newDead, fresh, inOrder, newCount, scratch);
  MoveRuns(all, scratch.runs);
  for (std::int32_t k = 0; k < scratch.slots.Length(); ++k) all[scratch.slots[k]] = fresh[inOrder + k];
  // Past the sorted part's last survivor: the new cells in order and the
  // sorted ones that go after it, merged.
  const std::int32_t sortedSurvivors = prefix - static_cast<std::int32_t>(newDead - dead);
  std::merge(fresh, fresh + inOrder, fresh + after, fresh + newCount, all + sortedSurvivors + (after - inOrder), ByKey);
  cells.Truncate(survivors);
}
