/*
 * Reduces version texts to numbers and compares them. Unreadable texts count as 0, so an empty
 * latest version is never due: even an empty notified version gives 0 >= 0.
 */
#include "config/UpdateOffer.h"

#include <cstdio>

#include "COMMON/EncodedText.h"

float StoredVersionNumber(const char* text) {
  // An empty text has nothing after its first character to read.
  if (text == nullptr || text[0] == '\0') return 0.0f;
  float number = 0.0f;
  // For a lone "V" the rest is empty and sscanf returns EOF, not 1.
  if (std::sscanf(text + 1, EncodedText(ENCODED_TEXT("%f")).Text(), &number) != 1) return 0.0f;
  return number;
}

bool IsNewerReleaseKnown(const char* latestVersion, double runningVersion) {
  return StoredVersionNumber(latestVersion) > runningVersion;
}

bool IsUpdateOfferDue(std::int32_t suppress, const char* latestVersion, const char* notifiedVersion,
                      double runningVersion) {
  if (suppress == 1) return false;
  const float latest = StoredVersionNumber(latestVersion);
  if (StoredVersionNumber(notifiedVersion) >= latest) return false;
  return latest > runningVersion;
}
