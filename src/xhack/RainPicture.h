#pragma once
// The glyph rain as the Linux program draws it: the art from the containers
// linked into the program, a scene of its own for each viewport (one per
// monitor of a root window, as the Windows saver does),
// the frame-rate and date/time overlays, and the second picture per step of the
// hallucinogenic mode. The GL context must be current from Start to the end.

#include <cstdint>
#include <string>
#include <vector>

#include "assets/LinkedAssetSource.h"
#include "effect/EffectOptions.h"
#include "effect/MonitorScenes.h"
#include "effect/SceneAssets.h"
#include "saver/MonitorViewports.h"
#include "saver/Stopwatch.h"
#include "xhack/CommandLine.h"

// Room for the date or the time of the overlay.
inline constexpr int kDateTimeCapacity = 128;

class RainPicture {
 public:
  // Every stopwatch of the rain reads the clock; a seed of 0 on the command
  // line takes the clock's tick count instead.
  explicit RainPicture(const CommandLine& line, const ClockSource& clock = SystemClock());
  ~RainPicture();
  RainPicture(const RainPicture&) = delete;
  RainPicture& operator=(const RainPicture&) = delete;

  // Loads the art, builds the scene and prepares the current context. A
  // one-line reason when that fails.
  std::string Start();

  // The viewports of the window now.
  void Fit(const std::vector<Viewport>& viewports);

  // Moves the rain on by the time since the last step and draws; present
  // calls once per picture drawn (twice in the hallucinogenic mode).
  template <class Present>
  void Step(Present present) {
    Advance();
    for (int picture = 0; picture < PicturesPerStep(); ++picture) {
      Draw();
      present();
    }
  }

 private:
  void Advance();
  void Draw();
  int PicturesPerStep() const { return options_.hallucinogenic != 0 ? 2 : 1; }

  const EffectOptions& options_;
  const bool showFrameRate_;
  const bool showDateTime_;
  const std::uint32_t seed_;  // 0: from the clock
  ColorVectors colors_{};
  LinkedAssetSource source_;
  SceneAssets assets_{source_};
  MonitorScenes scenes_;
  const ClockSource& clock_;
  FirstUseStopwatch stepClock_;  // time between two steps; the first step is at no time
  bool prepared_ = false;
};
