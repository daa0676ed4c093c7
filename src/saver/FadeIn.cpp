#include "saver/FadeIn.h"

std::int32_t FadeAlpha(double fadeSeconds) {
  const double steps = fadeSeconds * kFadeStepsPerSecond;
  // Far outside the range (or not a number) the cast below would overflow.
  if (!(steps < kOpaqueAlpha)) return kOpaqueAlpha;
  if (steps < -kOpaqueAlpha) return 0;
  const auto alpha = static_cast<std::int32_t>(steps) + 1;
  return alpha < 0 ? 0 : alpha;
}
