#pragma once
// When input ends the full-screen saver: any key, mouse button or enough
// mouse movement (or, with escapeOnly, only the release of Escape), and
// whether a close needs the password. The state lives as long as the main
// object, so it spans the whole process; the mouse count is never reset.

#include <cstdint>

struct MousePosition {
  std::int32_t x;
  std::int32_t y;
};

// The position of a mouse message: signed 16-bit x and y in the low and high
// halves of its parameter (negative on monitors left of or above the first).
MousePosition MousePositionFromParam(std::uint32_t param);

// Mouse-move messages with a changed position tolerated before one ends the run.
inline constexpr std::int32_t kToleratedMouseMoves = 5;

struct ExitRules {
  bool closeRequested = false;             // an exit input was seen; the next close is the user's
  bool passwordDialogOpen = false;         // the password check runs; no input counts meanwhile
  std::uint32_t creationTick = 0;          // tick count (ms) when the saver window was created
  MousePosition lastMouse{-1, -1};         // position of the last mouse-move message
  std::int32_t mouseMoves = 0;             // mouse-move messages with a changed position
  bool mouseForgotten = false;             // the next position is a new starting point
  std::uint32_t passwordGraceSeconds = 3;  // after creation, closing needs no password

  // Keys, buttons and mouse movement end a full-screen run unless escapeOnly
  // is set or the password dialog is open.
  bool InputEnds(bool fullScreen, bool escapeOnly) const;

  // Counts a mouse-move message; true when it is one more changed position
  // than tolerated, so the run is to end. Once past the tolerance, every
  // further changed position ends it.
  bool CountMouseMove(MousePosition position);

  // The window moved under a cursor that stayed: the next position is taken
  // as the new starting point, not counted.
  void ForgetMousePosition() { mouseForgotten = true; }

  // True while no more than the grace period has passed since creation, as an
  // unsigned tick difference, so a tick count that wrapped still measures right.
  bool MayCloseWithoutPassword(std::uint32_t nowTick) const;
};
