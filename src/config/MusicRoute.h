#pragma once
// Which way a music file is played, and how processes are matched to the
// media player by name.

// True when the path goes to the media player through the shell: it holds
// one of the two path markers (plain, case-sensitive). Empty paths do not.
bool UsesShellRoute(const char* musicPath);

// True when the file-name part of `imagePath` (after its last backslash, or
// all of it) equals `executable`, letters compared without regard to case.
bool ImageNameMatches(const char* imagePath, const char* executable);
