#pragma once
// The decision behind the Settings dialog's newer-version offer, apart from
// the dialog: stored version texts such as "V3.1" are read as the number
// after their first character, and a release is offered once, when it is
// newer than both the running version and the last one offered.

#include <cstdint>

// The number after the first character of a version text; 0 when the text
// is empty or holds no number there.
float StoredVersionNumber(const char* text);

// The offer is due: not suppressed (suppress exactly 1), the latest release
// newer than the one already offered and than the running version.
bool IsUpdateOfferDue(std::int32_t suppress, const char* latestVersion, const char* notifiedVersion,
                      double runningVersion);

// A release newer than the running version is known, offered or not.
bool IsNewerReleaseKnown(const char* latestVersion, double runningVersion);
