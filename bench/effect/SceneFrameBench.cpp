// The real frame of the glyph rain, natively: a seeded scene at a given size
// and density drawn into a window of a private Xvfb with Mesa's OpenGL (the
// software renderer, as under Wine on the test display) for a fixed number
// of frames. It prints the frame rate, the rate of a frame that only clears
// and swaps on the same window (the floor) and the ratio of the two, the
// cost per visible cell above the floor, and, with --parts, the time of each
// part of the frame, each part ended by glFinish so that the drawing it
// queued is charged to it. --pace=30 runs the loop paced as the saver does
// and prints the processor time the whole process used (the renderer's
// threads included). --checksum prints a hash of the last picture, the same
// before and after a change that must not alter what is drawn; --picture
// writes it. Under callgrind (LP_NUM_THREADS=0 keeps the rasteriser on the
// one thread it follows) the measured frames and the floor are dumped as
// profiles of their own, for instruction counts the machine's load does
// not change.
//
//   build/release/bench/effect/scene_bench [--width=1920] [--height=1080]
//       [--density=10000] [--frames=300] [--glyph3d=1] [--sparks=1]
//       [--noise=1] [--lines=1] [--rotation=0] [--dt=0.016667] [--seed=N] [--depth-bits=24]
//       [--parts] [--pace=FPS] [--checksum] [--picture=last.ppm]
#include <GL/gl.h>
#include <time.h>
#include <valgrind/callgrind.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "GlxWindow.h"
#include "assets/PrimitiveKind.h"
#include "effect/GlyphRainScene.h"
#include "effect/SceneAssets.h"
#include "support/FakeClock.h"
#include "support/LinkedArt.h"
#include "x11/PrivateDisplay.h"

namespace {

struct BenchOptions {
  int width = 1920;
  int height = 1080;
  int density = 10000;
  int frames = 300;
  int warmupFrames = 30;
  int glyph3D = Glyph3DEnabled;
  int sparks = 1;
  int noise = 1;
  int lines = 1;
  int rotation = 0;
  int depthBits = 24;  // of the window's visual; 0 for none
  double dt = 1.0 / 60.0;  // simulated seconds per frame
  std::uint32_t seed = 20261222;
  bool parts = false;
  double pace = 0;  // frames per second; 0 = as fast as it goes
  bool checksum = false;
  std::string picture;  // where the last picture is written, as PPM
};

bool ReadOption(const char* arg, const char* name, std::string& value) {
  const std::size_t n = std::strlen(name);
  if (std::strncmp(arg, name, n) != 0) return false;
  if (arg[n] == '\0') {
    value = "1";
    return true;
  }
  if (arg[n] != '=') return false;
  value = arg + n + 1;
  return true;
}

bool ParseOptions(int argc, char** argv, BenchOptions& o) {
  struct IntOption {
    const char* name;
    int* value;
  };
  const IntOption ints[] = {{"--width", &o.width},     {"--height", &o.height}, {"--density", &o.density},
                            {"--frames", &o.frames},   {"--glyph3d", &o.glyph3D}, {"--sparks", &o.sparks},
                            {"--noise", &o.noise},     {"--lines", &o.lines},   {"--rotation", &o.rotation},
                            {"--warmup", &o.warmupFrames}, {"--depth-bits", &o.depthBits}};
  for (int i = 1; i < argc; ++i) {
    std::string value;
    bool known = false;
    for (const IntOption& option : ints) {
      if (ReadOption(argv[i], option.name, value)) {
        *option.value = std::atoi(value.c_str());
        known = true;
      }
    }
    if (ReadOption(argv[i], "--dt", value)) o.dt = std::atof(value.c_str()), known = true;
    if (ReadOption(argv[i], "--seed", value)) o.seed = static_cast<std::uint32_t>(std::atoll(value.c_str())), known = true;
    if (ReadOption(argv[i], "--pace", value)) o.pace = std::atof(value.c_str()), known = true;
    if (ReadOption(argv[i], "--parts", value)) o.parts = true, known = true;
    if (ReadOption(argv[i], "--checksum", value)) o.checksum = true, known = true;
    if (ReadOption(argv[i], "--picture", value)) o.picture = value, known = true;
    if (!known) {
      std::fprintf(stderr, "unknown option %s\n", argv[i]);
      return false;
    }
  }
  return o.width > 0 && o.height > 0 && o.frames > 0;
}

double Seconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
double WallSeconds() { return Seconds(CLOCK_MONOTONIC); }
double ProcessorSeconds() { return Seconds(CLOCK_PROCESS_CPUTIME_ID); }

// The scene's parts, then the two the frame loop does itself.
constexpr std::size_t kClearPart = kFramePartCount, kSwapPart = kFramePartCount + 1;
constexpr std::size_t kPartCount = kFramePartCount + 2;
constexpr std::array<const char*, kPartCount> kPartNames = {"model update", "sort",      "backdrop", "flat glyphs",
                                                            "sparks",       "3D glyphs", "overlays", "clear",
                                                            "swap"};

// Charges the time since the last mark to each part as it ends, after
// waiting for the renderer to finish what the part queued.
class FinishingProbe final : public FramePartProbe {
 public:
  void Start() { last_ = WallSeconds(); }
  void Done(FramePart part) override { Charge(static_cast<std::size_t>(part)); }
  void Charge(std::size_t part) {
    glFinish();
    const double now = WallSeconds();
    seconds_[part] += now - last_;
    last_ = now;
  }
  double Seconds(std::size_t part) const { return seconds_[part]; }

 private:
  double last_ = 0;
  std::array<double, kPartCount> seconds_{};
};

// Sleeps until the frame's deadline, as the saver's loop waits out its period.
class Pacer {
 public:
  explicit Pacer(double framesPerSecond)
      : period_(framesPerSecond > 0 ? static_cast<std::int64_t>(1e9 / framesPerSecond) : 0) {
    clock_gettime(CLOCK_MONOTONIC, &next_);
  }
  void Wait() {
    if (period_ == 0) return;
    next_.tv_nsec += period_;
    while (next_.tv_nsec >= 1000000000) {
      next_.tv_nsec -= 1000000000;
      ++next_.tv_sec;
    }
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next_, nullptr);
  }

 private:
  std::int64_t period_;
  timespec next_{};
};

// The back buffer, R G B per pixel, bottom row first.
std::vector<std::uint8_t> BackBuffer(int width, int height) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  return rgb;
}

std::uint64_t PictureHash(const std::vector<std::uint8_t>& rgb) {
  std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
  for (std::uint8_t byte : rgb) hash = (hash ^ byte) * 1099511628211ull;
  return hash;
}

// A binary PPM, top row first.
void WritePicture(const std::string& path, const std::vector<std::uint8_t>& rgb, int width, int height) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return;
  std::fprintf(file, "P6\n%d %d\n255\n", width, height);
  const auto row = static_cast<std::size_t>(width) * 3;
  for (int y = height - 1; y >= 0; --y) std::fwrite(&rgb[static_cast<std::size_t>(y) * row], 1, row, file);
  std::fclose(file);
}

struct CellCounts {
  int all = 0;
  int flat = 0;  // visible flat glyphs
  int meshes = 0;
  int sparks = 0;
  long meshTriangles = 0;  // of the visible meshes, each quad counted as two
};

long TrianglesOf(const Mesh& mesh) {
  const long indices = mesh.indices.Length();
  if (mesh.primitiveKind == kPrimitiveQuads) return indices / 4 * 2;
  if (mesh.primitiveKind == kPrimitiveTriangles) return indices / 3;
  return 0;  // no glyph mesh is drawn as strips or fans
}

// Visible as the glyph passes judge it: shown and not fully transparent.
CellCounts CountCells(const GlyphStreams& streams, MeshSet& meshes) {
  CellCounts c;
  for (const GlyphCell& cell : streams.Cells()) {
    ++c.all;
    if (cell.delay > 0 || cell.alpha <= 0.0f) continue;
    ++(cell.is3D ? c.meshes : c.flat);
    c.sparks += cell.spark ? 1 : 0;
    const Mesh* mesh = cell.is3D ? meshes.MeshAt(static_cast<std::uint32_t>(streams.MeshOf(cell))) : nullptr;
    if (mesh) c.meshTriangles += TrianglesOf(*mesh);
  }
  return c;
}

class SceneRun {
 public:
  SceneRun(const BenchOptions& o, const LinkedAssetSource& art, GlxWindow& window)
      : o_(o), window_(window), assets_(art) {
    SetEffectDefaults(options_);
    options_.density = o.density;
    options_.glyph3DMode = o.glyph3D;
    options_.sparks = o.sparks;
    options_.backgroundNoise = o.noise;
    options_.backgroundLines = o.lines;
    options_.glyphRotation = o.rotation;
    UpdateColorVectors(options_, colors_);
  }

  bool Start() {
    if (assets_.Load(GroupOfCharacterSet(options_.characterSet)) != S_OK) return false;
    if (scene_.Build(o_.seed) != S_OK) return false;
    assets_.PrepareContext(colors_);
    glViewport(0, 0, o_.width, o_.height);
    scene_.Resize(o_.width, o_.height);
    // Past the intro message, and past the logo, whose clock starts at the
    // first picture; then the model alone until cells die as fast as they
    // are born.
    clock_.AdvanceSeconds(9.0);
    DrawPicture();
    clock_.AdvanceSeconds(7.0);
    for (double t = 0; t < kSettleSeconds; t += o_.dt) Step();
    for (int i = 0; i < o_.warmupFrames; ++i) Frame();
    return true;
  }

  void Frame() {
    Step();
    DrawPicture();
    window_.Swap();
  }

  // The same frame with every part ended by glFinish and timed.
  void ProbedFrame(FinishingProbe& probe) {
    probe.Start();
    scene_.SetProbe(&probe);
    Step();
    DrawPicture(&probe);
    window_.Swap();
    probe.Charge(kSwapPart);
    scene_.SetProbe(nullptr);
  }

  // The last frame, read back before it is presented.
  std::vector<std::uint8_t> ReadFrame() {
    Step();
    DrawPicture();
    std::vector<std::uint8_t> rgb = BackBuffer(o_.width, o_.height);
    window_.Swap();
    return rgb;
  }

  const GlyphStreams& Streams() const { return scene_.Streams(); }
  MeshSet& Meshes() { return assets_.glyphMeshes; }

 private:
  static constexpr double kSettleSeconds = 15.0;

  void Step() {
    clock_.AdvanceSeconds(o_.dt);
    scene_.Advance(static_cast<float>(o_.dt));
  }
  void DrawPicture(FinishingProbe* probe = nullptr) {
    const bool trails = options_.hallucinogenic != 0;
    assets_.ClearPicture(trails);
    if (probe) probe->Charge(kClearPart);
    scene_.Draw({});
    if (trails) scene_.Draw({});
  }

  const BenchOptions& o_;
  GlxWindow& window_;
  FakeClock clock_;
  EffectOptions options_;
  ColorVectors colors_{};
  SceneAssets assets_;
  GlyphRainScene scene_{options_, colors_, clock_, assets_};
};

struct Timing {
  double wall = 0;       // seconds
  double processor = 0;  // seconds of the whole process
};

template <typename FrameFunction>
Timing TimeFrames(int frames, double pace, FrameFunction frame) {
  Pacer pacer(pace);
  const double wall = WallSeconds(), processor = ProcessorSeconds();
  for (int i = 0; i < frames; ++i) {
    frame();
    pacer.Wait();
  }
  return {WallSeconds() - wall, ProcessorSeconds() - processor};
}

// The floor: a frame that clears the colour buffer, as the scene's does, and swaps.
Timing TimeFloor(const BenchOptions& o, GlxWindow& window) {
  for (int i = 0; i < o.warmupFrames; ++i) {
    glClear(GL_COLOR_BUFFER_BIT);
    window.Swap();
  }
  const Timing t = TimeFrames(o.frames, o.pace, [&] {
    glClear(GL_COLOR_BUFFER_BIT);
    window.Swap();
  });
  glFinish();
  return t;
}

void PrintRate(const char* what, const Timing& t, int frames) {
  std::printf("%-22s %8.3f ms/frame %8.1f fps   CPU %5.1f%% of one core, %7.3f ms per frame\n", what,
              1e3 * t.wall / frames, frames / t.wall, 100.0 * t.processor / t.wall, 1e3 * t.processor / frames);
}

int Run(const BenchOptions& o) {
  PrivateDisplay display(o.width, o.height);
  if (display.Name().empty()) {
    std::fprintf(stderr, "no Xvfb\n");
    return 1;
  }
  GlxWindow window(display.Name().c_str(), o.width, o.height, o.depthBits);
  if (!window.IsCurrent()) {
    std::fprintf(stderr, "no GLX window\n");
    return 1;
  }
  const LinkedArt art;
  SceneRun run(o, art.Source(), window);
  if (!run.Start()) {
    std::fprintf(stderr, "the scene did not start\n");
    return 1;
  }
  const char* threads = std::getenv("LP_NUM_THREADS");
  std::printf("%s, LP_NUM_THREADS=%s; %dx%d, density %d, 3D %d, sparks %d, noise %d, lines %d, %d frames%s\n",
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)), threads ? threads : "(default)", o.width,
              o.height, o.density, o.glyph3D, o.sparks, o.noise, o.lines, o.frames,
              o.pace > 0 ? (", paced at " + std::to_string(o.pace) + " fps").c_str() : "");

  CALLGRIND_ZERO_STATS;
  const Timing scene = TimeFrames(o.frames, o.pace, [&] { run.Frame(); });
  CALLGRIND_DUMP_STATS_AT("scene frames");
  const Timing floor = TimeFloor(o, window);
  CALLGRIND_DUMP_STATS_AT("floor frames");
  PrintRate("scene", scene, o.frames);
  PrintRate("floor (clear + swap)", floor, o.frames);
  const CellCounts cells = CountCells(run.Streams(), run.Meshes());
  const double aboveFloor = (scene.wall - floor.wall) / o.frames;
  std::printf("ratio to the floor %.3f; cells %d, visible %d flat + %d 3D (%d sparks); %.3f us per visible cell "
              "above the floor\n",
              floor.wall / scene.wall, cells.all, cells.flat, cells.meshes, cells.sparks,
              1e6 * aboveFloor / (cells.flat + cells.meshes > 0 ? cells.flat + cells.meshes : 1));
  std::printf("the visible meshes have %ld triangles\n", cells.meshTriangles);

  if (o.parts) {
    FinishingProbe probe;
    const Timing probed = TimeFrames(o.frames, 0, [&] { run.ProbedFrame(probe); });
    std::printf("parts, each ended by glFinish (%.3f ms/frame in all):\n", 1e3 * probed.wall / o.frames);
    for (std::size_t p = 0; p < kPartCount; ++p) {
      std::printf("  %-12s %8.4f ms\n", kPartNames[p], 1e3 * probe.Seconds(p) / o.frames);
    }
  }
  if (o.checksum || !o.picture.empty()) {
    const std::vector<std::uint8_t> rgb = run.ReadFrame();
    std::printf("picture hash %016llx\n", static_cast<unsigned long long>(PictureHash(rgb)));
    if (!o.picture.empty()) WritePicture(o.picture, rgb, o.width, o.height);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  BenchOptions options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: see the comment at the top of SceneFrameBench.cpp\n");
    return 2;
  }
  return Run(options);
}
