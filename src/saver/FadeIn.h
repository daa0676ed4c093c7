#pragma once
// The fade-in of the full-screen window: its opacity rises by one step per
// sixtieth of a second from the first fade step on, so the window is opaque
// after 255/60, about 4.25 seconds.

#include <cstdint>

inline constexpr std::int32_t kOpaqueAlpha = 255;
inline constexpr double kFadeStepsPerSecond = 60.0;

// The opacity, 1 to 255, after the given seconds of fading.
std::int32_t FadeAlpha(double fadeSeconds);
