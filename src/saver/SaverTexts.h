#pragma once
// The encoded texts of the saver run: the window class, the preview title,
// the run's mutex, the start-up warnings and the library of the opacity routine. The
// full-screen title is the product name.

#include "COMMON/EncodedText.h"

namespace SaverTexts {
inline const char* WindowClassName() { return ENCODED_TEXT("DrizzletSaverWindow"); }
inline const char* PreviewTitle() { return ENCODED_TEXT("Drizzlet Preview"); }
// The session-wide mutex of the one running full-screen saver.
inline const char* RunMutexName() { return ENCODED_TEXT("Local\\DrizzletSaverRun"); }

inline const char* ClassFailureText() { return ENCODED_TEXT("The saver window class could not be registered."); }
inline const char* ClassFailureCaption() { return ENCODED_TEXT("Drizzlet - Window Class"); }
inline const char* WindowFailureText() { return ENCODED_TEXT("The saver window could not be created."); }
inline const char* WindowFailureCaption() { return ENCODED_TEXT("Drizzlet - Window"); }
inline const char* DisplayModeFailureText() {
  return ENCODED_TEXT("The screen saver cannot run without the display mode chosen in its settings.");
}

// The library that provides SetLayeredWindowAttributes, and the routine.
inline const char* LayeredWindowLibrary() { return ENCODED_TEXT("user32.dll"); }
inline const char* LayeredWindowRoutine() { return ENCODED_TEXT("SetLayeredWindowAttributes"); }
}  // namespace SaverTexts
