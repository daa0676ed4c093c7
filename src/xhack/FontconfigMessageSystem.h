#pragma once
// The intro message on Linux: lines stored as UTF-8, and for a character
// the built-in font lacks, the scalable faces fontconfig sorts best for it
// among those whose character set holds it. Fontconfig is loaded only when
// the first such character is asked for, so an ASCII message costs nothing.

#include "effect/MessageSystem.h"
#include "xhack/FontconfigOwners.h"

class FontconfigMessageSystem : public MessageSystem {
 public:
  std::u32string Characters(std::string_view stored) const override;
  // Names are "file\nface number".
  std::vector<std::string> FacesFor(char32_t character) const override;
  bool FaceBytes(const std::string& name, std::vector<std::uint8_t>& bytes, int& faceIndex) const override;

 private:
  // Null until first needed, and when fontconfig cannot load its configuration.
  mutable OwnedConfig config_;
  mutable bool loaded_ = false;
};
