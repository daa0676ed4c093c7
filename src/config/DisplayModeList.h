#pragma once
// The display modes that the general page offers: the primary display's
// modes in the system's enumeration order, and its current mode. Only modes
// of at least 16 bits per pixel and 640 x 480 pixels are usable.

#include <optional>
#include <vector>

#include "COMMON/DisplayModeRecord.h"

struct DisplayModeList {
  std::vector<DisplayModeRecord> modes;      // enumeration order
  std::optional<DisplayModeRecord> current;  // empty when it cannot be read
};

bool IsUsableMode(const DisplayModeRecord& mode);

// Enumerates the primary display (mode 0, 1, ... until the enumeration
// fails) and reads its current mode.
DisplayModeList SystemDisplayModes();
