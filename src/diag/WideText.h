#pragma once
// The wide form of an encoded text, for the crash handler's wide paths. The
// texts are ASCII, so every byte becomes one character.

#include <string>

#include "COMMON/EncodedText.h"

inline std::wstring Widened(const char* encoded) {
  const std::string text = EncodedText(encoded).Text();
  return std::wstring(text.begin(), text.end());
}
