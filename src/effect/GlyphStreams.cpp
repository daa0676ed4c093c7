#include "effect/GlyphStreams.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "effect/CharacterSets.h"

namespace {
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kCameraBase = -500.0f;

// Flat streams: long columns spread through the depth behind the origin.
constexpr std::int32_t kFlatLengthMin = 10, kFlatLengthEnd = 100;  // 10 to 99 cells
constexpr float kFlatStepSize = 10.0f;
constexpr float kFlatDepthBase = -500.0f, kFlatDepthSpread = 500.0f;
// 3D streams: short columns of meshes near the origin, 30 in 100 when enabled.
constexpr std::int32_t k3DLengthMin = 7, k3DLengthEnd = 25;  // 7 to 24 cells
constexpr float k3DStepSize = 15.0f;
constexpr float k3DDepthBase = 0.0f, k3DDepthSpread = 100.0f;
constexpr std::int32_t k3DChancePercent = 30;

constexpr float kStepIntervalMin = 0.02f, kStepIntervalMax = 0.12f;  // seconds per step
constexpr std::int32_t kSparkChancePercent = 20;
constexpr std::int32_t kSpinChancePercent = 10;
constexpr float kSpinRateMax = 2.0f;  // radians per simulated second, either way
// Nine cells in ten never change on their own; the tenth jumps to another
// table place every 0.2 to 1.0 seconds.
constexpr std::int32_t kSteadyAbovePercent = 9;
constexpr float kSteadyTimer = 10000.0f;
constexpr float kChangeMin = 0.2f, kChangeMax = 1.0f;
// The last tenth of a cell's life fades it out.
constexpr float kFadeStart = 0.9f, kFadeSpan = 0.1f;

std::int32_t Percent(RandomGenerator& random) { return random.RandomInt(0, 100); }

// The last tenth of a cell's life, in which each step dims it.
bool IsFading(const GlyphCell& cell) {
  return static_cast<float>(cell.age) > kFadeStart * static_cast<float>(cell.lifetime);
}

float LengthSquared(const Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

constexpr std::int32_t kStepBlock = 256;  // cells stepped at a time: their index lists fit on the stack

constexpr auto ByKey = [](const GlyphCell& a, const GlyphCell& b) { return a.sortKey < b.sortKey; };

std::size_t Bytes(std::ptrdiff_t cells) { return static_cast<std::size_t>(cells) * sizeof(GlyphCell); }

// Drops dead cells from a list walked in order: each run of survivors between
// two dead cells closes up in one block move, the same as removing each dead
// cell in turn.
class DeadCellDropper {
 public:
  explicit DeadCellDropper(GlyphCell* cells) : cells_(cells) {}
  // Cell i, beyond every cell dropped so far, is dead.
  void Drop(std::int32_t i) {
    CloseUpTo(i);
    runStart_ = i + 1;
  }
  // Closes up the cells before end; returns how many survive.
  std::int32_t Finish(std::int32_t end) {
    CloseUpTo(end);
    return kept_;
  }

 private:
  void CloseUpTo(std::int32_t end) {
    const std::int32_t run = end - runStart_;
    if (run > 0 && kept_ != runStart_) std::memmove(cells_ + kept_, cells_ + runStart_, Bytes(run));
    kept_ += run;
  }

  GlyphCell* cells_;
  std::int32_t kept_ = 0;
  std::int32_t runStart_ = 0;
};

// Merges the sorted cells [mid, last) into the sorted cells [first, mid) from
// the back: each run of the front part moves up once, in one block move past
// the tail cells that go before it, and front cells stay before tail cells of
// an equal key, as in a stable merge. The tail waits in scratch; when scratch
// cannot grow, the standard in-place merge does the same.
void MergeSortedTail(GlyphCell* first, GlyphCell* mid, GlyphCell* last, GrowArray<GlyphCell>& scratch) {
  const auto tailLength = static_cast<std::int32_t>(last - mid);
  if ((scratch.Capacity() < tailLength && !scratch.Reserve(tailLength)) || !scratch.SetLength(tailLength)) {
    std::inplace_merge(first, mid, last, ByKey);
    return;
  }
  GlyphCell* tail = scratch.Data();
  std::memcpy(tail, mid, Bytes(tailLength));
  GlyphCell* frontEnd = mid;
  GlyphCell* out = last;
  for (std::int32_t j = tailLength - 1; j >= 0; --j) {
    GlyphCell* after = std::upper_bound(first, frontEnd, tail[j], ByKey);
    out -= frontEnd - after;
    std::memmove(out, after, Bytes(frontEnd - after));
    frontEnd = after;
    *--out = tail[j];
  }
}

// Indices come as base place plus steps, nearly always below twice the
// table's length: one conditional subtraction instead of a division.
std::uint8_t TableEntry(const GrowArray<std::uint8_t>& table, std::int32_t index) {
  const std::int32_t length = table.Length();
  if (length == 0) return 0;
  const auto unsignedIndex = static_cast<std::uint32_t>(index);
  const auto unsignedLength = static_cast<std::uint32_t>(length);
  if (unsignedIndex < 2 * unsignedLength) {
    return table[static_cast<std::int32_t>(unsignedIndex >= unsignedLength ? unsignedIndex - unsignedLength : unsignedIndex)];
  }
  const std::int32_t at = index % length;
  return table[at < 0 ? at + length : at];
}

// One step down, to the next symbol.
void TakeStep(GlyphCell& cell, const GrowArray<std::uint8_t>& symbolTable) {
  cell.stepClock -= cell.stepInterval;
  cell.position.y += cell.stepDrop;
  cell.delay -= 1;
  cell.symbol = static_cast<std::int8_t>(TableEntry(symbolTable, cell.tableOffset + cell.stepCount));
  cell.stepCount += 1;
  cell.age += 1;
}

// A cell whose clock has passed its interval takes that step, then any
// further ones its clock has gathered (a long frame), then fades if near its
// end; false when it died.
bool StepDueCell(GlyphCell& cell, const GrowArray<std::uint8_t>& symbolTable) {
  do {
    TakeStep(cell, symbolTable);
    if (cell.age >= cell.lifetime) return false;
  } while (cell.stepClock > cell.stepInterval);
  if (IsFading(cell)) {
    const auto age = static_cast<float>(cell.age);
    const auto lifetime = static_cast<float>(cell.lifetime);
    cell.alpha = (1.0f - (age - kFadeStart * lifetime) / (kFadeSpan * lifetime)) * cell.baseAlpha;
  }
  return true;
}

void SetColor(GlyphCell& cell, const Vector3& color) {
  cell.color[0] = color.x;
  cell.color[1] = color.y;
  cell.color[2] = color.z;
}
}  // namespace

float VisibleHeight(float fovy, float d) { return 2.0f * std::tan(fovy * kDegreesToRadians / 2.0f) * std::fabs(d); }

float CameraDepth(float zoomSpeed) { return kCameraBase - 2.0f * zoomSpeed; }

StreamGeometry ComputeStreamGeometry(float z, float camZ, float stepSize) {
  StreamGeometry g{};
  g.visibleHeight = VisibleHeight(kFieldOfView, z + camZ);
  const float viewHeight = g.visibleHeight / kAspect;
  g.top = viewHeight * 0.5f;
  g.halfWidth = g.visibleHeight * 0.5f;
  g.lifetimeSteps = static_cast<std::int32_t>(viewHeight / stepSize);
  return g;
}

GlyphStreams::GlyphStreams(const EffectOptions& options, const ColorVectors& colors, RandomGenerator& random)
    : options_(options), colors_(colors), random_(random) {}

void GlyphStreams::DeleteCells() {
  cellList_.Clear();
  sortedCount_ = 0;
}

bool GlyphStreams::BuildTables(std::int32_t meshCount, std::span<const std::int32_t> customCells) {
  meshCount_ = meshCount;
  customCells_ = customCells;
  if (!symbolTable_.Resize(kTableSize) || !meshTable_.Resize(kTableSize)) return false;
  for (std::int32_t i = 0; i < kTableSize; ++i) symbolTable_[i] = static_cast<std::uint8_t>(PickSymbol());
  for (std::int32_t i = 0; i < kTableSize; ++i) {
    meshTable_[i] = static_cast<std::uint8_t>(random_.RandomInt(0, meshCount));
  }
  return true;
}

std::int8_t GlyphStreams::PickSymbol() {
  std::int32_t cell = 0;
  switch (options_.characterSet) {
    case CharsetBinary: cell = random_.RandomInt(0, 2) != 0 ? kCellDigitZero + 1 : kCellDigitZero; break;
    case CharsetNumeric: cell = kCellDigitZero + random_.RandomInt(0, kDigitCount); break;
    case CharsetAlphabet: cell = kCellLetterA + random_.RandomInt(0, kLetterCount); break;
    case CharsetAlphaNumeric:
      cell = random_.RandomInt(0, 2) != 0 ? kCellLetterA + random_.RandomInt(0, kLetterCount)
                                          : kCellDigitZero + random_.RandomInt(0, kDigitCount);
      break;
    case CharsetSymbols: cell = random_.RandomInt(0, kSymbolCells); break;
    case CharsetInvaders: cell = random_.RandomInt(0, kInvaderFigures); break;
    case CharsetCustom:
      if (!customCells_.empty()) {
        cell = customCells_[static_cast<std::size_t>(
            random_.RandomInt(0, static_cast<std::int32_t>(customCells_.size())))];
        break;
      }
      [[fallthrough]];  // art that fell back to Matrix1's picks as Matrix1 does
    default: cell = random_.RandomInt(0, kAtlasCells); break;
  }
  return static_cast<std::int8_t>(cell);
}

void GlyphStreams::SpawnStream() {
  std::int32_t length = random_.RandomInt(kFlatLengthMin, kFlatLengthEnd);
  const float stepInterval = random_.RandomFloat(kStepIntervalMin, kStepIntervalMax);
  float stepSize = kFlatStepSize;
  const std::int32_t offset = random_.RandomInt(0, kTableSize);
  float spread = k3DDepthSpread;
  float base = k3DDepthBase;

  // A set without meshes (a picture's) draws its 3D streams' share flat.
  const bool is3D = Percent(random_) < k3DChancePercent && options_.glyph3DMode != Glyph3DDisable && meshCount_ > 0;
  if (is3D) {
    stepSize = k3DStepSize;
    length = random_.RandomInt(k3DLengthMin, k3DLengthEnd);
  } else {
    base = kFlatDepthBase;
    spread = kFlatDepthSpread;
  }

  const float z = random_.RandomFloat(-spread, spread) + base;
  const StreamGeometry g = ComputeStreamGeometry(z, camZ_, stepSize);
  const float x = random_.RandomFloat(-g.halfWidth, g.halfWidth);

  // Cell 0 is the head at the bottom; cell i shows after i steps, at the top.
  for (std::int32_t i = 0; i < length; ++i) {
    GlyphCell cell;
    cell.position.x = x;
    cell.position.y = g.top + static_cast<float>(i) * stepSize;
    cell.position.z = z;
    cell.velocity.x = 0;
    cell.velocity.y = 0;
    cell.velocity.z = options_.zoomSpeed;
    cell.delay = i;
    cell.tableOffset = offset + length - 1 - i;
    cell.lifetime = g.lifetimeSteps + i;
    cell.stepInterval = stepInterval;
    cell.stepDrop = -stepSize;
    cell.is3D = is3D;
    cell.symbol = PickSymbol();
    if (options_.glyphRotation != 0 && Percent(random_) < kSpinChancePercent) {
      cell.spinRate = random_.RandomFloat(-kSpinRateMax, kSpinRateMax);
    }
    cell.changeTimer =
        Percent(random_) > kSteadyAbovePercent ? kSteadyTimer : random_.RandomFloat(kChangeMin, kChangeMax);
    cell.sortKey = LengthSquared(cell.position);
    if (i == 0) {
      SetColor(cell, colors_.highlight);
      cell.spark = Percent(random_) < kSparkChancePercent && options_.sparks != 0;
    } else {
      SetColor(cell, colors_.base);
    }
    cell.alpha = cell.baseAlpha = 1.0f - static_cast<float>(i) / static_cast<float>(length - i);
    if (!cellList_.Append(cell)) return;
  }
}

std::int32_t GlyphStreams::MeshOf(const GlyphCell& cell) const {
  return TableEntry(meshTable_, cell.tableOffset + cell.stepCount);
}

void GlyphStreams::JumpInTable(GlyphCell& cell) {
  cell.changeTimer = random_.RandomFloat(kChangeMin, kChangeMax);
  cell.tableOffset = random_.RandomInt(0, kTableSize);
}

void GlyphStreams::UpdateCells(float dt) {
  StepCells(dt);
  SortCells();
}

void GlyphStreams::StepCells(float dt) {
  dt *= options_.fallSpeed;

  // The count is tested before each spawn, so a stream may take it past the
  // density by up to 98 cells.
  for (std::int32_t spawned = 0; cellList_.Length() < options_.density && spawned < kMaxStreamsPerUpdate; ++spawned) {
    SpawnStream();
  }

  const bool spin = options_.glyphRotation != 0;
  const std::int32_t count = cellList_.Length();
  DeadCellDropper dropper(cellList_.begin());
  std::int32_t sortedSurvivors = sortedCount_;
  std::int32_t died[kStepBlock];
  for (std::int32_t first = 0; first < count; first += kStepBlock) {
    const std::int32_t deaths = StepBlock(first, std::min(count, first + kStepBlock), dt, spin, died);
    for (std::int32_t k = 0; k < deaths; ++k) {
      dropper.Drop(died[k]);
      if (died[k] < sortedCount_) --sortedSurvivors;
    }
  }
  cellList_.Truncate(dropper.Finish(count));
  sortedCount_ = sortedSurvivors;
}

// Whether a cell steps in a frame is a coin toss no branch predictor can
// follow, so the block is walked twice: a clock pass with no such branch
// notes the cells that step, then only those are stepped. Table jumps are
// rare and stay in the clock pass, in list order, so the random draws keep
// their order and a cell steps from its new place.
std::int32_t GlyphStreams::StepBlock(std::int32_t first, std::int32_t end, float dt, bool spin, std::int32_t* died) {
  GlyphCell* cells = cellList_.begin();
  std::int32_t stepping[kStepBlock];
  std::int32_t steps = 0;
  for (std::int32_t i = first; i < end; ++i) {
    GlyphCell& cell = cells[i];
    cell.changeTimer -= dt;
    if (cell.changeTimer < 0.0f) JumpInTable(cell);
    cell.position.z += dt * cell.velocity.z;
    if (spin) cell.angle += dt * cell.spinRate;
    cell.stepClock += dt;
    stepping[steps] = i;
    steps += cell.stepClock > cell.stepInterval ? 1 : 0;
  }
  std::int32_t deaths = 0;
  for (std::int32_t k = 0; k < steps; ++k) {
    died[deaths] = stepping[k];
    deaths += StepDueCell(cells[stepping[k]], symbolTable_) ? 0 : 1;
  }
  return deaths;
}

void GlyphStreams::SortCells() {
  SortCellsByKey(cellList_, sortedCount_, sortScratch_);
  sortedCount_ = cellList_.Length();
}

void SortCellsByKey(GrowArray<GlyphCell>& cells, std::int32_t sortedPrefix, GrowArray<GlyphCell>& scratch) {
  GlyphCell* first = cells.begin();
  GlyphCell* last = cells.end();
  // Cells spawned since may happen to continue the order, so it is looked for
  // from the last cell known to be in order on.
  const std::int32_t lastKnown = std::max(0, std::min(sortedPrefix, cells.Length()) - 1);
  GlyphCell* sortedEnd = std::is_sorted_until(first + lastKnown, last, ByKey);
  if (sortedEnd == last) return;
  std::sort(sortedEnd, last, ByKey);
  MergeSortedTail(first, sortedEnd, last, scratch);
}
