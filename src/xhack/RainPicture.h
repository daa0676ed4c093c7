#pragma once
// The glyph rain as the Linux program draws it: the art from the containers
// linked into the program (and the message's letters the built-in font lacks
// from fontconfig's fonts), the run's rain (a scene of its own for each
// viewport, one per monitor of a root window, as the Windows saver does) and
// the frame-rate and date/time overlays the command line asks for. The GL
// context must be current from Start to the end.

#include <cstdint>
#include <string>
#include <vector>

#include "assets/LinkedAssetSource.h"
#include "effect/EffectOptions.h"
#include "effect/RainRun.h"
#include "saver/MonitorViewports.h"
#include "saver/Stopwatch.h"
#include "xhack/FontconfigGlyphSource.h"
#include "xhack/FontconfigMessageSystem.h"
#include "xhack/ModuleCommandLine.h"

class RainPicture {
 public:
  // Every stopwatch of the rain reads the clock; a seed of 0 on the command
  // line takes the clock's tick count instead.
  explicit RainPicture(const ModuleCommandLine& line, const ClockSource& clock = SystemClock());
  ~RainPicture();
  RainPicture(const RainPicture&) = delete;
  RainPicture& operator=(const RainPicture&) = delete;

  // Loads the art, builds the scene and prepares the current context. A
  // one-line reason when that fails.
  std::string Start();
  // After Start: the one line that says what of the custom character set
  // cannot be shown (the characters its font lacks, or why it shows the
  // Matrix1 glyphs instead); empty when it shows whole or another set runs.
  std::string ArtWarning() const;

  // The viewports of the window now.
  void Fit(const std::vector<Viewport>& viewports);

  // Moves the rain on by the time since the last step and draws; present
  // is called once per picture drawn (twice in the hallucinogenic mode).
  template <class Present>
  void Step(Present present) {
    DateTimeTexts texts;
    run_.Step(Overlays(texts), present);
  }

  RainRun& Run() { return run_; }

 private:
  // Room for the date or the time of the overlay.
  static constexpr int kDateTimeCapacity = 128;
  struct DateTimeTexts {
    char date[kDateTimeCapacity];
    char time[kDateTimeCapacity];
  };
  FrameOverlays Overlays(DateTimeTexts& texts) const;

  const bool showFrameRate_;
  const bool showDateTime_;
  const std::uint32_t seed_;  // kClockSeed: from the clock
  ColorVectors colors_{};
  LinkedAssetSource source_;
  FontconfigGlyphSource glyphSource_;
  FontconfigMessageSystem messageSystem_;
  RainRun run_;
  const EffectOptions& effect_;  // the command line's, which the run reads too
  bool prepared_ = false;
};
