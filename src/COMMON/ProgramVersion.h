#pragma once
// The program's version; the version text is this number in the format of
// the version-format constant.
inline constexpr double kProgramVersion = 3.0;
