#include "effect/GlyphStreams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "effect/CharacterSets.h"

namespace {

constexpr float kNear = 0.01f;
constexpr std::int32_t kMeshes = 40;
constexpr float kSteadyAfterSeconds = 1000.0f;  // a change timer this long never runs out in a test

// A scene model on a seeded generator with the default options, the camera of
// the default zoom speed (-520) and built tables.
class StreamsFixture : public ::testing::Test {
 protected:
  StreamsFixture() {
    SetEffectDefaults(options);
    UpdateColorVectors(options, colors);
    streams.SetCameraDepth(CameraDepth(options.zoomSpeed));
  }

  void Build() { ASSERT_TRUE(streams.BuildTables(kMeshes)); }

  // Spawns one stream into an empty model and returns copies of its cells in
  // spawn order.
  std::vector<GlyphCell> SpawnOne() {
    streams.DeleteCells();
    streams.SpawnStream();
    return std::vector<GlyphCell>(streams.Cells().begin(), streams.Cells().end());
  }

  // Spawns streams until one has the given length and kind (and, if asked, a
  // head that keeps its table place).
  std::vector<GlyphCell> SpawnOfLength(std::int32_t length, bool is3D, bool steadyHead = false) {
    for (int attempt = 0; attempt < 10000; ++attempt) {
      auto cells = SpawnOne();
      if (static_cast<std::int32_t>(cells.size()) == length && cells[0].is3D == is3D &&
          (!steadyHead || cells[0].changeTimer > kSteadyAfterSeconds)) {
        return cells;
      }
    }
    ADD_FAILURE() << "no stream of length " << length;
    return {};
  }

  // Cell i of the one stream in the model (0 is the head), wherever the
  // updates have moved it in the list: delay and steps taken always add up to
  // the cell's place in its stream.
  const GlyphCell* StreamCell(std::int32_t i) const {
    for (const GlyphCell& cell : streams.Cells()) {
      if (cell.delay + cell.stepCount == i) return &cell;
    }
    return nullptr;
  }

  EffectOptions options;
  ColorVectors colors{};
  RandomGenerator random{12345};
  GlyphStreams streams{options, colors, random};
};

TEST(StreamGeometry, WorkedNumbersForTheDefaultCamera) {
  const float camZ = CameraDepth(10.0f);
  EXPECT_FLOAT_EQ(camZ, -520.0f);

  const StreamGeometry flat = ComputeStreamGeometry(-500.0f, camZ, 10.0f);
  EXPECT_NEAR(flat.visibleHeight, 951.27f, kNear);
  EXPECT_NEAR(flat.top, 357.62f, kNear);
  EXPECT_NEAR(flat.halfWidth, 475.63f, kNear);
  EXPECT_EQ(flat.lifetimeSteps, 71);

  const StreamGeometry solid = ComputeStreamGeometry(0.0f, camZ, 15.0f);
  EXPECT_NEAR(solid.visibleHeight, 484.96f, kNear);
  EXPECT_NEAR(solid.top, 182.32f, kNear);
  EXPECT_EQ(solid.lifetimeSteps, 24);

  EXPECT_FLOAT_EQ(CameraDepth(-100.0f), -300.0f);
  EXPECT_FLOAT_EQ(VisibleHeight(50.0f, 0.0f), 0.0f);
}

TEST_F(StreamsFixture, StreamOfLength10FadesFromTheHeadUp) {
  Build();
  const auto cells = SpawnOfLength(10, false);
  ASSERT_EQ(cells.size(), 10u);
  const float expected[] = {1.0f, 8.0f / 9, 6.0f / 8, 4.0f / 7, 2.0f / 6};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(cells[i].alpha, expected[i]) << i;
    EXPECT_FLOAT_EQ(cells[i].baseAlpha, expected[i]) << i;
  }
  for (std::size_t i = 5; i < 10; ++i) EXPECT_LE(cells[i].alpha, 0.0f) << i;

  // The column: head at the bottom, the others above it, shown one per step.
  const GlyphCell& head = cells[0];
  EXPECT_FLOAT_EQ(head.color[1], colors.highlight.y);
  EXPECT_FALSE(cells[1].spark);
  for (std::size_t n = 0; n < 10; ++n) {
    const auto i = static_cast<std::int32_t>(n);
    const GlyphCell* cell = &cells[n];
    EXPECT_EQ(cell->delay, i);
    EXPECT_FLOAT_EQ(cell->position.y, head.position.y + 10.0f * static_cast<float>(i));
    EXPECT_EQ(cell->lifetime, head.lifetime + i);
    EXPECT_EQ(cell->tableOffset, head.tableOffset - i);
    EXPECT_FLOAT_EQ(cell->stepDrop, -10.0f);
    EXPECT_FLOAT_EQ(cell->velocity.z, options.zoomSpeed);
    EXPECT_FLOAT_EQ(cell->sortKey, cell->position.LengthSquared());
  }
  EXPECT_FLOAT_EQ(cells[1].color[0], colors.base.x);
}

TEST_F(StreamsFixture, RowsKeepTheirSymbolsWhileTheHeadRunsDown) {
  Build();
  options.density = 0;  // nothing new spawns during the updates
  const auto cells = SpawnOfLength(30, false);
  ASSERT_FALSE(cells.empty());
  const float top = cells[0].position.y;
  const std::int32_t base = cells[0].tableOffset - 1;  // O + L - 2
  std::vector<std::int32_t> spawnOffsets;
  for (const GlyphCell& c : cells) spawnOffsets.push_back(c.tableOffset);

  const float dt = cells[0].stepInterval * 1.001f;
  int checked = 0;
  for (int k = 1; k <= 20; ++k) {
    streams.UpdateCells(dt);
    ASSERT_EQ(streams.Cells().Length(), 30);
    const GlyphCell* head = StreamCell(0);
    ASSERT_NE(head, nullptr);
    for (std::size_t n = 0; n < cells.size(); ++n) {
      const auto i = static_cast<std::int32_t>(n);
      const GlyphCell* c = StreamCell(i);
      ASSERT_NE(c, nullptr) << i;
      ASSERT_EQ(c->stepCount, k);
      if (c->delay > 0 || c->tableOffset != spawnOffsets[n]) continue;  // hidden, or flickered away
      const auto row = static_cast<std::int32_t>(std::lround((top - c->position.y) / 10.0f));
      EXPECT_EQ(row, k - i);
      EXPECT_EQ(c->symbol, static_cast<std::int8_t>(streams.SymbolTable()[(base + row) % kTableSize]));
      // The head is always the lowest cell.
      EXPECT_GE(c->position.y, head->position.y);
      ++checked;
    }
  }
  EXPECT_GT(checked, 100);
}

TEST_F(StreamsFixture, BinaryTableHoldsOnlyZeroAndOne) {
  options.characterSet = CharsetBinary;
  Build();
  std::map<int, int> seen;
  for (std::uint8_t s : streams.SymbolTable()) seen[s]++;
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_GT(seen[16], 800);
  EXPECT_GT(seen[17], 800);
  EXPECT_EQ(streams.SymbolTable().Length(), kTableSize);
  for (std::uint8_t m : streams.MeshTable()) EXPECT_LT(m, kMeshes);
}

struct PickCase {
  const char* name;
  std::int32_t characterSet;
  int first;
  int last;
};

TEST(PickSymbol, EachSetDrawsFromItsCells) {
  const PickCase cases[] = {
      {"Matrix1", CharsetMatrix1, 0, 95},    {"Numeric", CharsetNumeric, 16, 25}, {"Symbols", CharsetSymbols, 0, 15},
      {"Alphabet", CharsetAlphabet, 33, 58}, {"Invaders", CharsetInvaders, 0, 4}, {"Unknown", 42, 0, 95},
  };
  for (const PickCase& c : cases) {
    EffectOptions o;
    o.characterSet = c.characterSet;
    ColorVectors colors{};
    RandomGenerator random(7);
    GlyphStreams streams(o, colors, random);
    std::map<int, int> seen;
    for (int i = 0; i < 20000; ++i) seen[streams.PickSymbol()]++;
    EXPECT_EQ(seen.begin()->first, c.first) << c.name;
    EXPECT_EQ(seen.rbegin()->first, c.last) << c.name;
    EXPECT_EQ(static_cast<int>(seen.size()), c.last - c.first + 1) << c.name;
  }

  EffectOptions o;
  o.characterSet = CharsetAlphaNumeric;
  ColorVectors colors{};
  RandomGenerator random(7);
  GlyphStreams streams(o, colors, random);
  for (int i = 0; i < 5000; ++i) {
    const int s = streams.PickSymbol();
    EXPECT_TRUE((s >= 16 && s <= 25) || (s >= 33 && s <= 58)) << s;
  }
}

TEST_F(StreamsFixture, Without3DGlyphsEveryStreamIsFlatAndDeep) {
  options.glyph3DMode = Glyph3DDisable;
  Build();
  for (int n = 0; n < 300; ++n) {
    const auto cells = SpawnOne();
    ASSERT_GE(cells.size(), 10u);
    ASSERT_LE(cells.size(), 99u);
    for (const GlyphCell& c : cells) {
      EXPECT_FALSE(c.is3D);
      EXPECT_GE(c.position.z, -1000.0f);
      EXPECT_LE(c.position.z, 0.0f);
    }
  }
}

// The custom set draws only the cells its art has glyphs in, in the table
// and at every spawn; art that fell back to Matrix1's (no cells) draws any.
TEST_F(StreamsFixture, CustomSetDrawsOnlyItsUsableCells) {
  const std::vector<std::int32_t> usable = {3, 17, 40, 95};
  options.characterSet = CharsetCustom;
  ASSERT_TRUE(streams.BuildTables(kMeshes, usable));
  std::set<int> seen(streams.SymbolTable().begin(), streams.SymbolTable().end());
  for (int n = 0; n < 50; ++n)
    for (const GlyphCell& c : SpawnOne()) seen.insert(c.symbol);
  EXPECT_EQ(seen, std::set<int>(usable.begin(), usable.end()));

  ASSERT_TRUE(streams.BuildTables(kMeshes));
  seen = std::set<int>(streams.SymbolTable().begin(), streams.SymbolTable().end());
  EXPECT_EQ(seen.size(), 96u);
}

// A set without meshes (a picture's glyphs) spawns the streams that would
// be 3D as flat ones.
TEST_F(StreamsFixture, WithoutMeshesEveryStreamIsFlat) {
  ASSERT_TRUE(streams.BuildTables(0));
  for (std::uint8_t m : streams.MeshTable()) EXPECT_EQ(m, 0);
  for (int n = 0; n < 300; ++n) EXPECT_FALSE(SpawnOne()[0].is3D);
}

TEST_F(StreamsFixture, With3DGlyphsAboutAThirdOfTheStreamsAreShortMeshColumns) {
  Build();
  int solid = 0;
  for (int n = 0; n < 1000; ++n) {
    const auto cells = SpawnOne();
    if (!cells[0].is3D) continue;
    ++solid;
    EXPECT_GE(cells.size(), 7u);
    EXPECT_LE(cells.size(), 24u);
    EXPECT_GE(cells[0].position.z, -100.0f);
    EXPECT_LE(cells[0].position.z, 100.0f);
    EXPECT_FLOAT_EQ(cells[0].stepDrop, -15.0f);
  }
  EXPECT_GT(solid, 240);
  EXPECT_LT(solid, 360);
}

// The options that decide at spawn time what a cell does: each gate must
// give its rate when on and nothing when off, and leave the others alone.
struct SpawnGateCase {
  const char* name;
  std::int32_t glyph3DMode;
  std::int32_t sparks;
  std::int32_t glyphRotation;
  double streams3D;      // share of streams drawn as meshes
  double sparkingHeads;  // share of stream heads with a glow sprite
  double spinningCells;  // share of cells that spin
};

TEST(SpawnGates, EachOptionGivesItsRateOnlyWhenOn) {
  constexpr int kStreams = 3000;
  constexpr double kTolerance = 0.03;
  constexpr double kFlickeringCells = 0.10;  // whatever the options
  const SpawnGateCase cases[] = {
      {"defaults", Glyph3DEnabled, 1, 0, 0.30, 0.20, 0.0},
      {"everything off", Glyph3DDisable, 0, 0, 0.0, 0.0, 0.0},
      {"sparks only", Glyph3DDisable, 1, 0, 0.0, 0.20, 0.0},
      {"rotation only", Glyph3DDisable, 0, 1, 0.0, 0.0, 0.10},
      {"mirrored meshes, no sparks", Glyph3DMirrory, 0, 1, 0.30, 0.0, 0.10},
  };
  for (const SpawnGateCase& c : cases) {
    EffectOptions options;
    SetEffectDefaults(options);
    options.glyph3DMode = c.glyph3DMode;
    options.sparks = c.sparks;
    options.glyphRotation = c.glyphRotation;
    ColorVectors colors{};
    RandomGenerator random(2024);
    GlyphStreams streams(options, colors, random);
    streams.SetCameraDepth(CameraDepth(options.zoomSpeed));
    ASSERT_TRUE(streams.BuildTables(kMeshes));

    int solid = 0, sparking = 0, cells = 0, spinning = 0, flickering = 0;
    for (int n = 0; n < kStreams; ++n) {
      streams.DeleteCells();
      streams.SpawnStream();
      ASSERT_FALSE(streams.Cells().IsEmpty()) << c.name;
      const GlyphCell& head = streams.Cells()[0];
      solid += head.is3D ? 1 : 0;
      sparking += head.spark ? 1 : 0;
      for (const GlyphCell& cell : streams.Cells()) {
        ++cells;
        spinning += cell.spinRate != 0.0f ? 1 : 0;
        flickering += cell.changeTimer <= 1.0f ? 1 : 0;
        if (&cell != &head) {
          EXPECT_FALSE(cell.spark) << c.name << ": only heads spark";
        }
      }
    }
    EXPECT_NEAR(static_cast<double>(solid) / kStreams, c.streams3D, kTolerance) << c.name;
    EXPECT_NEAR(static_cast<double>(sparking) / kStreams, c.sparkingHeads, kTolerance) << c.name;
    EXPECT_NEAR(static_cast<double>(spinning) / cells, c.spinningCells, kTolerance) << c.name;
    EXPECT_NEAR(static_cast<double>(flickering) / cells, kFlickeringCells, kTolerance) << c.name;
  }
}

TEST_F(StreamsFixture, DensityZeroSpawnsNothing) {
  options.density = 0;
  Build();
  for (int i = 0; i < 50; ++i) streams.UpdateCells(0.05f);
  EXPECT_EQ(streams.Cells().Length(), 0);
  options.density = -5;
  streams.UpdateCells(0.05f);
  EXPECT_EQ(streams.Cells().Length(), 0);
}

TEST_F(StreamsFixture, FirstFrameAddsSevenStreams) {
  Build();
  streams.UpdateCells(0.0f);
  int heads = 0;
  for (const GlyphCell& c : streams.Cells()) heads += c.delay == 0 ? 1 : 0;
  EXPECT_EQ(heads, 7);

  // The count keeps growing by up to 7 streams a frame until it nears the density.
  std::int32_t previous = streams.Cells().Length();
  for (int frame = 0; frame < 3; ++frame) {
    streams.UpdateCells(0.0f);
    EXPECT_GT(streams.Cells().Length(), previous);
    previous = streams.Cells().Length();
  }
}

TEST_F(StreamsFixture, LongFrameTakesSeveralStepsAndCanEndACell) {
  Build();
  options.density = 0;
  const auto cells = SpawnOfLength(20, false, true);  // the head keeps its table place
  ASSERT_FALSE(cells.empty());
  const std::int32_t offset = cells[0].tableOffset;

  streams.UpdateCells(cells[0].stepInterval * 5.5f);
  const GlyphCell* head = StreamCell(0);
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->stepCount, 5);
  EXPECT_EQ(head->age, 5);
  EXPECT_EQ(head->delay, -5);
  EXPECT_EQ(head->symbol, static_cast<std::int8_t>(streams.SymbolTable()[(offset + 4) % kTableSize]));
  ASSERT_NE(StreamCell(1), nullptr);
  EXPECT_NEAR(head->position.y, StreamCell(1)->position.y - 10.0f, 0.01f);

  // A frame long enough for the head's remaining life ends it during the steps;
  // the cell above it, one step longer lived, survives.
  const std::int32_t left = head->lifetime - head->age;
  const float interval = head->stepInterval;
  streams.UpdateCells(interval * (static_cast<float>(left) + 0.2f));
  EXPECT_EQ(streams.Cells().Length(), 19);
  EXPECT_EQ(StreamCell(0), nullptr);
  const GlyphCell* second = StreamCell(1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->age, second->lifetime - 1);
  // Cells in the last tenth of their life fade toward 0.
  EXPECT_LT(second->alpha, second->baseAlpha);
}

TEST_F(StreamsFixture, CellsMoveTowardTheViewerAtTheZoomSpeed) {
  Build();
  options.density = 0;
  options.fallSpeed = 10.0f;
  const auto cells = SpawnOne();
  const float z = cells[0].position.z;
  streams.UpdateCells(0.001f);
  ASSERT_NE(StreamCell(0), nullptr);
  EXPECT_NEAR(StreamCell(0)->position.z, z + 0.1f, 1e-3f);
}

TEST_F(StreamsFixture, CellCountStaysNearTheDensityOverALongRun) {
  options.density = 2000;
  Build();
  std::int32_t low = 1 << 30, high = 0;
  for (int frame = 0; frame < 30 * 60; ++frame) {  // a minute at 30 frames a second
    streams.UpdateCells(1.0f / 30.0f);
    if (frame < 30 * 10) continue;  // the ramp up
    low = std::min(low, streams.Cells().Length());
    high = std::max(high, streams.Cells().Length());
  }
  // Spawning stops at the density, overshooting by at most 7 streams of 99.
  EXPECT_LE(high, options.density + 7 * 99);
  EXPECT_GE(low, options.density * 9 / 10);
  for (std::int32_t i = 1; i < streams.Cells().Length(); ++i) {
    ASSERT_LE(streams.Cells()[i - 1].sortKey, streams.Cells()[i].sortKey);
  }
}

TEST(SortCells, SortsAnyOrderAndKeepsASortedPrefix) {
  RandomGenerator random(99);
  GrowArray<GlyphCell> list(128);
  std::multiset<float> keys;
  for (int i = 0; i < 500; ++i) {
    GlyphCell cell;
    cell.sortKey = i < 300 ? static_cast<float>(i) : random.RandomFloat(0.0f, 400.0f);
    cell.lifetime = i;  // which cell it is, to see that each is moved whole
    cell.stepInterval = cell.sortKey;
    keys.insert(cell.sortKey);
    ASSERT_TRUE(list.Append(cell));
  }
  GrowArray<GlyphCell> scratch;
  SortCellsByKey(list, 0, scratch);
  ASSERT_EQ(list.Length(), 500);
  for (std::int32_t i = 1; i < list.Length(); ++i) EXPECT_LE(list[i - 1].sortKey, list[i].sortKey);
  std::multiset<float> sorted;
  std::set<std::int32_t> identities;
  for (const GlyphCell& cell : list) {
    EXPECT_EQ(cell.stepInterval, cell.sortKey);
    sorted.insert(cell.sortKey);
    identities.insert(cell.lifetime);
  }
  EXPECT_EQ(sorted, keys);
  EXPECT_EQ(identities.size(), 500u);
}

// Fills list with cells of the given keys, numbered in list order (in
// lifetime) so that a test sees where each cell went.
void FillKeyed(GrowArray<GlyphCell>& list, const std::vector<float>& keys) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    GlyphCell cell;
    cell.sortKey = keys[i];
    cell.lifetime = static_cast<std::int32_t>(i);
    EXPECT_TRUE(list.Append(cell));
  }
}

// The plain sort the known prefix must agree with: the list sorted from where
// its order ends, then merged in place.
std::vector<std::int32_t> PlainSortOrder(const std::vector<float>& keys) {
  GrowArray<GlyphCell> list;
  FillKeyed(list, keys);
  std::vector<GlyphCell> cells(list.begin(), list.end());
  const auto byKey = [](const GlyphCell& a, const GlyphCell& b) { return a.sortKey < b.sortKey; };
  const auto sortedEnd = std::is_sorted_until(cells.begin(), cells.end(), byKey);
  std::sort(sortedEnd, cells.end(), byKey);
  std::inplace_merge(cells.begin(), sortedEnd, cells.end(), byKey);
  std::vector<std::int32_t> order;
  for (const GlyphCell& cell : cells) order.push_back(cell.lifetime);
  return order;
}

TEST(SortCells, AKnownSortedPrefixGivesThePlainSortsOrder) {
  struct Case {
    const char* name;
    std::vector<float> keys;
    std::int32_t known;  // leading cells the caller knows to be in order
  };
  const Case cases[] = {
      {"empty list", {}, 0},
      {"only known cells", {1, 2, 3}, 3},
      {"nothing known", {5, 1, 3, 1, 4}, 0},
      {"new cells that continue the order", {1, 2, 3, 3, 4, 9}, 3},
      {"new cells that continue it for a while", {1, 2, 3, 4, 5, 0, 2}, 3},
      {"new cells tied with known ones go after them", {1, 2, 2, 3, 2, 3, 1, 2}, 4},
      {"every new cell goes first", {5, 6, 7, 1, 2, 0}, 3},
      {"every new cell goes last", {1, 2, 9, 8, 7}, 2},
      {"new cells tied among themselves", {4, 8, 6, 6, 1, 6}, 2},
      {"fewer cells known than are in order", {1, 2, 3, 4, 0}, 1},
  };
  for (const Case& c : cases) {
    GrowArray<GlyphCell> list;
    FillKeyed(list, c.keys);
    GrowArray<GlyphCell> scratch;
    SortCellsByKey(list, c.known, scratch);
    std::vector<std::int32_t> order;
    for (const GlyphCell& cell : list) order.push_back(cell.lifetime);
    EXPECT_EQ(order, PlainSortOrder(c.keys)) << c.name;
  }
}

TEST(RandomGenerator, RangesAndReplay) {
  RandomGenerator a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    const std::int32_t v = a.RandomInt(10, 100);
    EXPECT_GE(v, 10);
    EXPECT_LT(v, 100);
    EXPECT_EQ(v, b.RandomInt(10, 100));
    const float f = a.RandomFloat(0.2f, 1.0f);
    b.RandomFloat(0.2f, 1.0f);
    EXPECT_GE(f, 0.2f);
    EXPECT_LE(f, 1.0f);
  }
  EXPECT_EQ(a.RandomInt(5, 5), 5);  // an empty range never divides by zero
}

}  // namespace
