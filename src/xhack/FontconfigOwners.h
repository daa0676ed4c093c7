#pragma once
// One owner for each fontconfig object the Linux program holds: a
// configuration, a pattern, a character set and a sorted font set.

#include <fontconfig/fontconfig.h>

#include <memory>

struct FontconfigRelease {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
  void operator()(FcCharSet* set) const { FcCharSetDestroy(set); }
  void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using OwnedConfig = std::unique_ptr<FcConfig, FontconfigRelease>;
using OwnedPattern = std::unique_ptr<FcPattern, FontconfigRelease>;
using OwnedCharSet = std::unique_ptr<FcCharSet, FontconfigRelease>;
using OwnedFontSet = std::unique_ptr<FcFontSet, FontconfigRelease>;
