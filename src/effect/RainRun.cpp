/*
 * Ties one window's shared art, its scenes and the step clock together. Advance times the step and
 * moves the scenes; DrawPicture then clears once for the whole window before they draw.
 */
#include "effect/RainRun.h"

#include "effect/CharacterSets.h"
#include "effect/CustomArt.h"

// The scenes hold a reference to assets_, which is declared before them and so is built first and
// destroyed last.
RainRun::RainRun(const EffectOptions& options, const ColorVectors& colors, const ClockSource& clock,
                 const AssetSource& source, const CustomGlyphSource& customSource,
                 const MessageSystem& messageSystem)
    : options_(options),
      colors_(colors),
      clock_(clock),
      customSource_(customSource),
      messageSystem_(messageSystem),
      assets_(source),
      scenes_(options, colors, clock, assets_),
      stepClock_(clock) {}

HRESULT RainRun::LoadArt() {
  assets_.LoadMessage(options_, messageSystem_);
  const GlyphGroup group = GroupOfCharacterSet(options_.characterSet);
  if (group != GlyphGroup::Custom) return assets_.Load(group);
  CustomGlyphArt art = BuildCustomArt(options_, customSource_);
  customError_ = art.error;
  // LoadCustom does not read the missing characters, so they can be moved out before the call.
  missingCharacters_ = std::move(art.missing);
  return assets_.LoadCustom(art);
}

HRESULT RainRun::Start(std::uint32_t seed) { return scenes_.Build(seed != kClockSeed ? seed : clock_.TickCount()); }

void RainRun::PrepareContext() { assets_.PrepareContext(colors_); }

void RainRun::ReleaseContext() {
  scenes_.ClearViewports();
  assets_.ReleaseContext();
}

HRESULT RainRun::Fit(const std::vector<Viewport>& viewports) {
  if (viewports.empty()) {
    scenes_.ClearViewports();
    return S_OK;
  }
  const HRESULT result = scenes_.Fit(viewports);
  // Runs even when Fit failed, so the first viewport is selected either way.
  scenes_.UseViewport(0);
  return result;
}

void RainRun::Advance() {
  Stopwatch& step = stepClock_.Get();
  const auto dt = static_cast<float>(step.ElapsedSeconds());
  // Restarted before the scenes move, so the time spent moving them counts towards the next step.
  step.Restart();
  scenes_.Advance(dt);
}

void RainRun::DrawPicture(const FrameOverlays& overlays) {
  // In the hallucinogenic mode only the first two pictures after PrepareContext are really
  // cleared.
  assets_.ClearPicture(options_.hallucinogenic != 0);
  if (probe_ != nullptr) probe_->Done(FramePart::Clear);
  scenes_.Draw(overlays);
}

// Kept here too, because the clear is reported by DrawPicture and not by a scene.
void RainRun::SetProbe(FramePartProbe* probe) {
  probe_ = probe;
  scenes_.SetProbe(probe);
}
