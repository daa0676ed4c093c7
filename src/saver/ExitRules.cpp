/*
 * Judges exit input from the arguments and the struct's own fields alone, without asking the
 * system.
 */
#include "saver/ExitRules.h"

#include <utility>

namespace {
constexpr std::uint32_t kMillisecondsPerSecond = 1000;
}  // namespace

MousePosition MousePositionFromParam(std::uint32_t param) {
  // The signed cast turns 0xFFFF into -1 instead of 65535.
  const auto x = static_cast<std::int16_t>(static_cast<std::uint16_t>(param & 0xFFFFu));
  const auto y = static_cast<std::int16_t>(static_cast<std::uint16_t>(param >> 16));
  return {x, y};
}

bool ExitRules::InputEnds(bool fullScreen, bool escapeOnly) const {
  return fullScreen && !passwordDialogOpen && !escapeOnly;
}

bool ExitRules::CountMouseMove(MousePosition position) {
  if (position.x == lastMouse.x && position.y == lastMouse.y) return false;
  lastMouse = position;
  // lastMouse is already updated, so this uncounted position is what the next one is compared
  // with.
  if (std::exchange(mouseForgotten, false)) return false;
  if (mouseMoves <= kToleratedMouseMoves) ++mouseMoves;  // stays put once past, so it never overflows
  return mouseMoves > kToleratedMouseMoves;
}

bool ExitRules::MayCloseWithoutPassword(std::uint32_t nowTick) const {
  // Created at 0xFFFFFF00 and asked at 0x100, the difference is 512, within the default 3000.
  return nowTick - creationTick <= passwordGraceSeconds * kMillisecondsPerSecond;
}
