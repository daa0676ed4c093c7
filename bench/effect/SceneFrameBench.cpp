// The real frame of the glyph rain on Linux, as the Linux program runs it:
// its flag parser, its window (the root window of a private Xvfb of the
// given size, as under XScreenSaver), its OpenGL context (its driver started
// on the processors the program gives it), its rain and its frame loop, with
// Mesa's software renderer, as under Wine on the test display. A seeded rain
// on a clock that moves a fixed time per frame is drawn for a fixed number
// of frames. It prints the frame rate, the rate of
// a frame that only clears and presents on the same window (the floor) and
// the ratio of the two, the cost per visible cell above the floor, and, with
// --parts, the time of each part of the frame, each part ended by glFinish
// so that the drawing it queued is charged to it. With the program's
// -frame-rate the loop is paced as the program paces it, and the processor
// time the whole process used (the renderer's threads included) tells what
// a paced picture costs. --checksum prints a hash of the last picture, the
// same before and after a change that must not alter what is drawn;
// --picture writes it. Under callgrind (LP_NUM_THREADS=0 keeps the
// rasteriser on the one thread it follows) the measured frames and the
// floor are dumped as profiles of their own, for instruction counts the
// machine's load does not change.
//
//   build/release/bench/effect/scene_bench [--width=1920] [--height=1080]
//       [--frames=300] [--warmup=30] [--dt=0.016667] [--parts] [--checksum]
//       [--picture=last.ppm] [drizzlet's flags: -density 10000 -3d on ...]
// drizzlet's flags default to its own defaults, except -seed 20261222 and
// -frame-rate 0 (no limit).
#include <GL/gl.h>
#include <time.h>
#include <valgrind/callgrind.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "COMMON/ProcessorLimit.h"
#include "assets/PrimitiveKind.h"
#include "saver/Stopwatch.h"
#include "support/FakeClock.h"
#include "support/PpmFile.h"
#include "support/RgbPicture.h"
#include "support/x11/PrivateDisplay.h"
#include "xhack/FrameLoop.h"
#include "xhack/GlxContext.h"
#include "xhack/GlxStart.h"
#include "xhack/ModuleCommandLine.h"
#include "xhack/RainPicture.h"
#include "xhack/ScreenRendererProcessors.h"
#include "xhack/StopSignals.h"
#include "xhack/TargetWindow.h"
#include "xhack/XDisplay.h"

namespace {

constexpr int kBadArguments = 2;

struct BenchOptions {
  int width = 1920;
  int height = 1080;
  int frames = 300;
  int warmupFrames = 30;
  double dt = 1.0 / 60.0;  // simulated seconds per frame
  bool parts = false;
  bool checksum = false;
  std::string picture;             // where the last picture is written, as PPM
  std::vector<const char*> rain;   // drizzlet's flags
};

// The bench's own flags as --name=value, or --name alone for a switch.
bool ReadOption(const char* arg, const char* name, std::string& value) {
  const std::size_t n = std::strlen(name);
  if (std::strncmp(arg, name, n) != 0) return false;
  if (arg[n] == '\0') {
    value.clear();
    return true;
  }
  if (arg[n] != '=') return false;
  value = arg + n + 1;
  return true;
}

bool ParseCount(const std::string& text, int lowest, int& value) {
  char* end = nullptr;
  errno = 0;
  const long number = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || end == text.c_str() || *end != '\0' || number < lowest || number > 1000000) return false;
  value = static_cast<int>(number);
  return true;
}

bool ParsePositive(const std::string& text, double& value) {
  char* end = nullptr;
  errno = 0;
  const double number = std::strtod(text.c_str(), &end);
  if (errno != 0 || end == text.c_str() || *end != '\0' || !std::isfinite(number) || number <= 0.0) return false;
  value = number;
  return true;
}

// An empty text, or one line that names the argument at fault.
std::string ParseOptions(int argc, char** argv, BenchOptions& o) {
  struct CountOption {
    const char* name;
    int lowest;
    int* value;
  };
  const CountOption counts[] = {{"--width", 1, &o.width},
                                {"--height", 1, &o.height},
                                {"--frames", 1, &o.frames},
                                {"--warmup", 0, &o.warmupFrames}};
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    std::string value;
    bool known = false, good = true;
    for (const CountOption& option : counts) {
      if (ReadOption(arg, option.name, value)) known = true, good = ParseCount(value, option.lowest, *option.value);
    }
    if (ReadOption(arg, "--dt", value)) known = true, good = ParsePositive(value, o.dt);
    if (ReadOption(arg, "--parts", value)) known = true, o.parts = true, good = value.empty();
    if (ReadOption(arg, "--checksum", value)) known = true, o.checksum = true, good = value.empty();
    if (ReadOption(arg, "--picture", value)) known = true, o.picture = value, good = !value.empty();
    if (!known) {
      o.rain.push_back(arg);  // for drizzlet's parser, which judges it
    } else if (!good) {
      return std::string("scene_bench: '") + arg + "' is not a value of that option";
    }
  }
  return {};
}

// The program's flags for the rain: the bench's defaults first, so that the
// ones given override them, and the root window, as XScreenSaver has it drawn.
std::string ParseRainFlags(const BenchOptions& o, ModuleCommandLine& line) {
  std::vector<const char*> args = {"-root", "-seed", "20261222", "-frame-rate", "0"};
  args.insert(args.end(), o.rain.begin(), o.rain.end());
  return ParseModuleCommandLine(args, nullptr, line);
}

double ProcessorSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The rain's parts, then presenting the picture.
constexpr std::size_t kSwapPart = kFramePartCount;
constexpr std::size_t kPartCount = kFramePartCount + 1;
constexpr std::array<const char*, kPartCount> kPartNames = {
    "model update", "sort", "backdrop", "flat glyphs", "sparks", "3D glyphs", "overlays", "clear", "swap"};

// Charges the time since the last mark to each part as it ends, after
// waiting for the renderer to finish what the part queued.
class FinishingProbe final : public FramePartProbe {
 public:
  void Start() { watch_.Restart(); }
  void Done(FramePart part) override { Charge(static_cast<std::size_t>(part)); }
  void Charge(std::size_t part) {
    glFinish();
    seconds_[part] += watch_.ElapsedSeconds();
    watch_.Restart();
  }
  double Seconds(std::size_t part) const { return seconds_[part]; }

 private:
  Stopwatch watch_;
  std::array<double, kPartCount> seconds_{};
};

// The picture being drawn, R G B per pixel, bottom row first.
std::vector<std::uint8_t> DrawnPicture(int width, int height) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  GLint drawBuffer = GL_BACK;
  glGetIntegerv(GL_DRAW_BUFFER, &drawBuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(static_cast<GLenum>(drawBuffer));
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  return rgb;
}

std::uint64_t PictureHash(const std::vector<std::uint8_t>& rgb) {
  std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
  for (std::uint8_t byte : rgb) hash = (hash ^ byte) * 1099511628211ull;
  return hash;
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
CellCounts CountCells(const GlyphStreams& streams, const MeshSet& meshes) {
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

struct Timing {
  double wall = 0;       // seconds
  double processor = 0;  // seconds of the whole process
};

// What the program has made to draw with: its window on the private display,
// its context and its rain on a clock of the bench's.
class Session {
 public:
  Session(const BenchOptions& o, const ModuleCommandLine& line) : o_(o), line_(line), display_(nullptr) {}

  // A one-line reason when the program's window, context or rain cannot be had.
  std::string Open(const std::string& displayName) {
    display_ = std::make_unique<XDisplay>(displayName.c_str());
    if (display_->Get() == nullptr) return "scene_bench: cannot open the private display";
    std::string error;
    {
      // As the program starts its driver: on as few processors as its pictures need.
      const ProcessorLimit rendererProcessors(ScreenRendererProcessors(display_->Get(), line_.run.frameRate));
      if (!StartGlx(display_->Get())) return "scene_bench: the private display has no OpenGL (GLX)";
      window_ = TargetWindow::Open(display_->Get(), line_, error);
      if (window_ == nullptr) return error;
      XVisualInfo visual = window_->Visual();
      gl_ = GlxContext::Create(display_->Get(), window_->Id(), visual, error);
      if (gl_ == nullptr) return error;
    }
    picture_ = std::make_unique<RainPicture>(line_, clock_);
    return picture_->Start();
  }

  // Past the intro message, and past the logo, whose clock starts at the
  // first picture; then the model alone until cells die as fast as they
  // are born.
  void Settle() {
    RainRun& run = picture_->Run();
    TimeFrames(1, 0, [&] {
      clock_.AdvanceSeconds(9.0);
      Frame();
    });
    clock_.AdvanceSeconds(7.0);
    for (double t = 0; t < kSettleSeconds; t += o_.dt) {
      clock_.AdvanceSeconds(o_.dt);
      run.Advance();
    }
    TimeFrames(o_.warmupFrames, 0, [&] { Frame(); });
  }

  // Runs frame() in the program's frame loop, at the given rate (0: no limit).
  Timing TimeFrames(int frames, int framesPerSecond, const std::function<void()>& frame) {
    if (frames <= 0) return {};
    FrameLoop loop(display_->Get(), *window_, signals_, framesPerSecond);
    int left = frames;
    Stopwatch wall;
    const double processor = ProcessorSeconds();
    loop.Run([&](const std::vector<Viewport>& viewports) { picture_->Fit(viewports); },
             [&] {
               frame();
               return --left > 0;
             });
    glFinish();
    return {wall.ElapsedSeconds(), ProcessorSeconds() - processor};
  }

  void Frame() {
    clock_.AdvanceSeconds(o_.dt);
    picture_->Step([&] { gl_->Present(); });
  }

  // The same frame with every part ended by glFinish and timed.
  void ProbedFrame(FinishingProbe& probe) {
    RainRun& run = picture_->Run();
    probe.Start();
    run.SetProbe(&probe);
    clock_.AdvanceSeconds(o_.dt);
    picture_->Step([&] {
      gl_->Present();
      probe.Charge(kSwapPart);
    });
    run.SetProbe(nullptr);
  }

  // The floor: a frame that clears the colour buffer, as the rain's does, and presents.
  void FloorFrame() {
    glClear(GL_COLOR_BUFFER_BIT);
    gl_->Present();
  }

  // The last frame's last picture, read back before it is presented.
  std::vector<std::uint8_t> ReadFrame() {
    std::vector<std::uint8_t> rgb;
    clock_.AdvanceSeconds(o_.dt);
    picture_->Step([&] {
      rgb = DrawnPicture(o_.width, o_.height);
      gl_->Present();
    });
    return rgb;
  }

  CellCounts Cells() const {
    const RainRun& run = picture_->Run();
    return CountCells(run.Scenes().Scene(0).Streams(), run.Assets().glyphMeshes);
  }
  int DepthBits() const {
    int bits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &bits);
    return bits;
  }

 private:
  static constexpr double kSettleSeconds = 15.0;

  const BenchOptions& o_;
  const ModuleCommandLine& line_;
  FakeClock clock_;
  StopSignals signals_;
  std::unique_ptr<XDisplay> display_;
  std::unique_ptr<TargetWindow> window_;
  std::unique_ptr<GlxContext> gl_;
  std::unique_ptr<RainPicture> picture_;
};

void PrintRate(const char* what, const Timing& t, int frames) {
  std::printf("%-22s %8.3f ms/frame %8.1f fps   CPU %5.1f%% of one core, %7.3f ms per frame\n", what,
              1e3 * t.wall / frames, frames / t.wall, 100.0 * t.processor / t.wall, 1e3 * t.processor / frames);
}

int Run(const BenchOptions& o, const ModuleCommandLine& line) {
  PrivateDisplay display(o.width, o.height);
  if (display.Name().empty()) {
    std::fprintf(stderr, "scene_bench: no Xvfb\n");
    return EXIT_FAILURE;
  }
  Session session(o, line);
  const std::string error = session.Open(display.Name());
  if (!error.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return EXIT_FAILURE;
  }
  session.Settle();
  const EffectOptions& e = line.effect;
  const char* threads = std::getenv("LP_NUM_THREADS");
  std::printf("%s, LP_NUM_THREADS=%s; %dx%d, %d depth bits, density %d, 3D %d, sparks %d, noise %d, lines %d, "
              "%d frames",
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)), threads ? threads : "(default)", o.width,
              o.height, session.DepthBits(), e.density, e.glyph3DMode, e.sparks, e.backgroundNoise,
              e.backgroundLines, o.frames);
  if (line.run.frameRate > 0) std::printf(", paced at %d fps", line.run.frameRate);
  std::printf("\n");

  CALLGRIND_ZERO_STATS;
  const Timing scene = session.TimeFrames(o.frames, line.run.frameRate, [&] { session.Frame(); });
  CALLGRIND_DUMP_STATS_AT("scene frames");
  session.TimeFrames(o.warmupFrames, 0, [&] { session.FloorFrame(); });
  const Timing floor = session.TimeFrames(o.frames, line.run.frameRate, [&] { session.FloorFrame(); });
  CALLGRIND_DUMP_STATS_AT("floor frames");
  PrintRate("scene", scene, o.frames);
  PrintRate("floor (clear + present)", floor, o.frames);
  const CellCounts cells = session.Cells();
  const double aboveFloor = (scene.wall - floor.wall) / o.frames;
  std::printf("ratio to the floor %.3f; cells %d, visible %d flat + %d 3D (%d sparks); %.3f us per visible cell "
              "above the floor\n",
              floor.wall / scene.wall, cells.all, cells.flat, cells.meshes, cells.sparks,
              1e6 * aboveFloor / (cells.flat + cells.meshes > 0 ? cells.flat + cells.meshes : 1));
  std::printf("the visible meshes have %ld triangles\n", cells.meshTriangles);

  if (o.parts) {
    FinishingProbe probe;
    const Timing probed = session.TimeFrames(o.frames, 0, [&] { session.ProbedFrame(probe); });
    std::printf("parts, each ended by glFinish (%.3f ms/frame in all):\n", 1e3 * probed.wall / o.frames);
    for (std::size_t p = 0; p < kPartCount; ++p) {
      std::printf("  %-12s %8.4f ms\n", kPartNames[p], 1e3 * probe.Seconds(p) / o.frames);
    }
  }
  if (o.checksum || !o.picture.empty()) {
    const std::vector<std::uint8_t> rgb = session.ReadFrame();
    std::printf("picture hash %016llx\n", static_cast<unsigned long long>(PictureHash(rgb)));
    if (!o.picture.empty() && !WritePpm(o.picture, FromBottomRowFirst(rgb, o.width, o.height, kGlRgb))) {
      std::fprintf(stderr, "scene_bench: cannot write %s\n", o.picture.c_str());
      return EXIT_FAILURE;
    }
  }
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  BenchOptions options;
  ModuleCommandLine line;
  std::string error = ParseOptions(argc, argv, options);
  if (error.empty()) error = ParseRainFlags(options, line);
  if (!error.empty()) {
    std::fprintf(stderr, "%s\nusage: see the comment at the top of SceneFrameBench.cpp\n", error.c_str());
    return kBadArguments;
  }
  return Run(options, line);
}
