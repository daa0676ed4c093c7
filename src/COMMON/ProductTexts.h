#pragma once
// The product's own texts, kept encoded: its name and the maker's addresses.
// Every address the program uses is here, so they change in one place.

#include "COMMON/EncodedText.h"

namespace ProductTexts {
inline const char* ProductName() { return ENCODED_TEXT("Drizzlet"); }
}  // namespace ProductTexts
