/*
 * Turns elapsed time into motion of the scenes and draws them with the loaded glyph art. Start has
 * to succeed first: it loads the art for the chosen character set, builds the scene from the seed
 * and prepares the GL context. Each Step then runs Advance once and Draw once per picture, so both
 * pictures of a hallucinogenic step show the same moment. The options are held by reference, so
 * the command line must outlive this object.
 */
#include "xhack/RainPicture.h"

#include <ctime>

#include "assets/OpenGL.h"
#include "effect/CharacterSets.h"
#include "xhack/EmbeddedAssets.h"

namespace {

// The date and time as the locale (LC_TIME) writes them; left out when
// either cannot be formatted.
void FormatDateTime(char (&date)[kDateTimeCapacity], char (&time)[kDateTimeCapacity], FrameOverlays& overlays) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return;
  if (std::strftime(date, sizeof date, "%x", &local) == 0 || std::strftime(time, sizeof time, "%X", &local) == 0) {
    return;
  }
  overlays.showDateTime = true;
  overlays.date = date;
  overlays.time = time;
  overlays.minute = local.tm_min;
}

}  // namespace

RainPicture::RainPicture(const CommandLine& line, const ClockSource& clock)
    : options_(line.effect),
      showFrameRate_(line.run.showFrameRate != 0),
      showDateTime_(line.run.showDateTime != 0),
      seed_(static_cast<std::uint32_t>(line.run.seed)),
      source_(EmbeddedAssets()),
      scenes_(options_, colors_, clock, assets_),
      clock_(clock),
      stepClock_(clock) {
  UpdateColorVectors(options_, colors_);
}

RainPicture::~RainPicture() {
  // prepared_ is set at the end of a successful Start, so a failed one releases nothing here.
  // Releasing needs the context, so this object must go before its GlxContext.
  if (prepared_) assets_.ReleaseContext();
}

std::string RainPicture::Start() {
  if (FAILED(assets_.Load(GroupOfCharacterSet(options_.characterSet)))) {
    return "drizzlet: the glyph art linked into the program cannot be read";
  }
  const std::uint32_t seed = seed_ != 0 ? seed_ : clock_.TickCount();
  if (FAILED(scenes_.Build(seed))) return "drizzlet: out of memory for the scene";
  assets_.PrepareContext(colors_);
  prepared_ = true;
  return {};
}

// A monitor whose scene cannot be had (no memory) stays black; the others draw.
void RainPicture::Fit(const std::vector<Viewport>& viewports) {
  if (viewports.empty()) {
    scenes_.ClearViewports();
  } else {
    scenes_.Fit(viewports);
  }
}

void RainPicture::Advance() {
  Stopwatch& step = stepClock_.Get();
  const auto dt = static_cast<float>(step.ElapsedSeconds());
  // Restarting before the scenes move makes the work and waiting that follow count towards the
  // next step; at 30 steps a second dt is about 0.033.
  step.Restart();
  scenes_.Advance(dt);
}

void RainPicture::Draw() {
  assets_.ClearPicture(options_.hallucinogenic != 0);
  FrameOverlays overlays;
  overlays.showFrameRate = showFrameRate_;
  // Declared here and not in FormatDateTime, so that the texts still exist when the scenes draw
  // the overlays.
  char date[kDateTimeCapacity];
  char time[kDateTimeCapacity];
  if (showDateTime_) FormatDateTime(date, time, overlays);
  scenes_.Draw(overlays);
}
