#pragma once
// The system's choosers of the custom character set's font and picture, and
// how the page names what was chosen. A chooser changes the options only
// when the user picks something; cancelled, it leaves them as they were.

#include <windows.h>

#include <string>

#include "effect/EffectOptions.h"

// The font chooser, offering scalable (TrueType and OpenType) fonts only:
// stores the face name, weight and italic. True when a face was picked.
bool ChooseCustomFont(HWND owner, EffectOptions& options);

// The file chooser for the six picture forms: stores the path. True when a
// file was picked.
bool ChooseCustomPicture(HWND owner, EffectOptions& options);

// "Face, Bold Italic" for the stored face; empty when none is chosen.
std::wstring CustomFontLabel(const EffectOptions& options);
// The stored picture's file name without its folder; empty when none is chosen.
std::wstring CustomPictureLabel(const EffectOptions& options);
