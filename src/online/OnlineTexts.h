#pragma once
// The encoded texts of the update check: the agent it introduces itself
// with, and the layout of the update text (see tools/updatesite, which
// writes that text for a site).

#include "COMMON/EncodedText.h"

namespace OnlineTexts {
// Filled with the check's protocol number and the program's version.
inline const char* AgentFormat() { return ENCODED_TEXT("Drizzlet-UpdateCheck/%d (version %.1f)"); }
inline constexpr int kAgentProtocol = 19;

// The update text's first 16 bytes.
inline const char* Signature() { return ENCODED_TEXT("QUORVANE-RELEASE"); }
inline constexpr std::size_t kSignatureLength = 16;
// A product's section begins with this marker, filled with the product name.
inline const char* SectionMarkerFormat() { return ENCODED_TEXT("[product %s]"); }
// Within the section, the line with the newest version.
inline const char* VersionLabel() { return ENCODED_TEXT("latest-version:"); }
}  // namespace OnlineTexts
