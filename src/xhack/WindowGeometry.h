#pragma once
// An X geometry as -geometry takes it: "WIDTHxHEIGHT", "+X+Y" or both, an
// offset with a minus counted from the right or bottom edge of the screen.

#include <optional>
#include <string_view>

struct WindowGeometry {
  std::optional<unsigned> width, height;  // both or neither
  std::optional<int> x, y;                // both or neither
  bool xFromRight = false;
  bool yFromBottom = false;
};

// Empty when the text is no geometry, or a size is zero.
std::optional<WindowGeometry> ParseWindowGeometry(std::string_view text);

// Where a window of that size lands on a screen of that size.
struct WindowPlace {
  int x, y;
  unsigned width, height;
};
WindowPlace PlaceWindow(const WindowGeometry& geometry, unsigned defaultWidth, unsigned defaultHeight, int screenWidth,
                        int screenHeight);
