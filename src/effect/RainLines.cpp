/*
 * Each update moves the old lines and drops the finished ones before at most one new line joins,
 * so a line is first moved in the update after its birth.
 */
#include "effect/RainLines.h"

namespace {
constexpr double kLinesPerPixel = 0.0001;
constexpr float kSpeedMin = 40.0f, kSpeedMax = 150.0f;  // pixels per second at fall speed 1
constexpr std::int32_t kLengthMin = 6, kLengthEnd = 50;
}  // namespace

// Truncated: 1920 x 1080 gives 207 lines, an area under 10000 pixels none.
std::int32_t RainLines::MaxLines() const {
  return static_cast<std::int32_t>(static_cast<double>(width_) * static_cast<double>(height_) * kLinesPerPixel);
}

void RainLines::UpdateLines(float dt, float fallSpeed) {
  for (std::int32_t i = 0; i < lineList_.Length();) {
    RainLine& line = lineList_[i];
    line.position.y += dt * line.velocity.y;
    if (line.position.y < 0.0f) {
      lineList_.Remove(i);  // the next line moves into place i
    } else {
      ++i;
    }
  }

  // A full list returns before drawing random numbers, so the line count affects what later users
  // of the shared generator get.
  if (lineList_.Length() >= MaxLines()) return;
  RainLine line{};
  line.position.x = static_cast<float>(random_.RandomInt(0, width_));
  line.position.y = static_cast<float>(height_);
  line.position.z = 0;
  line.velocity.x = 0;
  line.velocity.y = -random_.RandomFloat(kSpeedMin, kSpeedMax) * fallSpeed;
  line.velocity.z = 0;
  // The end is exclusive, so lengths run from 6 to 49.
  line.length = random_.RandomInt(kLengthMin, kLengthEnd);
  lineList_.Append(line);
}
