#include "xhack/RainPicture.h"

#include <ctime>

#include "COMMON/Utf8Text.h"
#include "xhack/EmbeddedAssets.h"

namespace {
// The frame-rate line in pixels, which keeps its text about 20 pixels high
// and readable in a preview as small as the settings program's.
constexpr std::int32_t kFrameRateLinePixels = 32;
}  // namespace

RainPicture::RainPicture(const ModuleCommandLine& line, const ClockSource& clock)
    : showFrameRate_(line.run.showFrameRate != 0),
      showDateTime_(line.run.showDateTime != 0),
      seed_(static_cast<std::uint32_t>(line.run.seed)),
      source_(EmbeddedAssets()),
      run_(line.effect, colors_, clock, source_, glyphSource_, messageSystem_),
      effect_(line.effect) {
  UpdateColorVectors(line.effect, colors_);
}

RainPicture::~RainPicture() {
  if (prepared_) run_.ReleaseContext();
}

std::string RainPicture::Start() {
  if (FAILED(run_.LoadArt())) return "drizzlet: the glyph art linked into the program cannot be read";
  if (FAILED(run_.Start(seed_))) return "drizzlet: out of memory for the scene";
  run_.PrepareContext();
  prepared_ = true;
  return {};
}

std::string RainPicture::ArtWarning() const {
  if (effect_.characterSet != CharsetCustom) return {};
  const CustomArtError error = run_.CustomError();
  if (error != CustomArtError::NoError) {
    const bool fromPicture = effect_.customSource == CustomFromPicture;
    const std::string chosen = fromPicture ? std::string("-glyph-picture '") + effect_.customPicture + "'"
                                           : std::string("-font '") + effect_.customFontFace + "'";
    return "drizzlet: -charset custom (" + chosen + "): " + CustomArtErrorText(error) +
           " Showing the Matrix1 glyphs instead.";
  }
  const std::u32string& missing = run_.MissingCharacters();
  if (missing.empty()) return {};
  std::string characters;
  for (char32_t c : missing) AppendUtf8(c, characters);
  return "drizzlet: -characters: " + std::to_string(missing.size()) + " of them not in the font '" +
         effect_.customFontFace + "' and left out: " + characters;
}

// A monitor whose scene cannot be had (no memory) stays black; the others draw.
void RainPicture::Fit(const std::vector<Viewport>& viewports) { run_.Fit(viewports); }

// The date and time as the locale (LC_TIME) writes them; left out when
// either cannot be formatted.
FrameOverlays RainPicture::Overlays(DateTimeTexts& texts) const {
  FrameOverlays overlays;
  overlays.showFrameRate = showFrameRate_;
  overlays.frameRateLinePixels = kFrameRateLinePixels;
  if (!showDateTime_) return overlays;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return overlays;
  if (std::strftime(texts.date, sizeof texts.date, "%x", &local) == 0 ||
      std::strftime(texts.time, sizeof texts.time, "%X", &local) == 0) {
    return overlays;
  }
  overlays.showDateTime = true;
  overlays.date = texts.date;
  overlays.time = texts.time;
  overlays.minute = local.tm_min;
  return overlays;
}
