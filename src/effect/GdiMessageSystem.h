#pragma once
// The intro message on Windows: lines stored in the system's ANSI code page
// (read with it), and for a character the built-in font lacks, faces GDI
// has: first those of a short list for the character's script that ship
// with Windows 7 to 11, then any other scalable face GDI lists for the
// script's character sets (under Wine, the host's fonts too). A face's bytes
// are InstalledFontBytes'; whether it really holds the character is checked
// on those bytes by the caller.

#include <windows.h>

#include <map>
#include <set>
#include <string>

#include "effect/MessageSystem.h"

class GdiMessageSystem : public MessageSystem {
 public:
  std::u32string Characters(std::string_view stored) const override;
  // Names are face names, in UTF-8.
  std::vector<std::string> FacesFor(char32_t character) const override;
  bool FaceBytes(const std::string& name, std::vector<std::uint8_t>& bytes, int& faceIndex) const override;

 private:
  // The scalable faces installed for a character set, listed at the first ask.
  const std::set<std::wstring>& InstalledFaces(BYTE charset) const;
  mutable std::map<BYTE, std::set<std::wstring>> installed_;
};
