#pragma once
// Who wrote drizzlet and when, as its manual page and its settings
// description (whose last line the settings program reads the year from)
// both give it.

inline constexpr const char* kAuthors = "the Drizzlet authors";
inline constexpr const char* kWrittenYear = "2027";
