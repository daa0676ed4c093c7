#pragma once
// One display mode: the fields of the system's mode record that the saver's
// mode switch and the general page's mode lists look at.

struct DisplayModeRecord {
  int width = 0;         // pixels
  int height = 0;        // pixels
  int bitsPerPixel = 0;  // colour depth
  int refreshRate = 0;   // hertz

  bool operator==(const DisplayModeRecord&) const = default;
};
