#pragma once
// The texts of link launching, kept encoded: the shell verb, the registry key
// of the web browser's command line and the message shown when no browser
// can be started.

#include "COMMON/EncodedText.h"

namespace LinkTexts {
inline const char* ShellOpenVerb() { return ENCODED_TEXT("open"); }
inline const char* BrowserCommandKey() { return ENCODED_TEXT("http\\shell\\open\\command"); }
inline const char* BrowserFailureText() {
  return ENCODED_TEXT("The web browser could not be started, please visit the ");
}
inline const char* BrowserFailureCaption() { return ENCODED_TEXT("Error Opening Web Browser"); }
}  // namespace LinkTexts
