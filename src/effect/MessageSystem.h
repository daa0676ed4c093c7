#pragma once
// What the system offers the intro message: how a stored line reads as
// characters, and the installed fonts that may draw a character the
// built-in message font lacks. Each front end supplies one: on Windows the
// ANSI code page and the faces GDI has, on Linux UTF-8 and fontconfig.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class MessageSystem {
 public:
  virtual ~MessageSystem() = default;
  // The characters of a stored line; bytes the encoding cannot read are
  // one U+FFFD each, never a reason to drop the line.
  virtual std::u32string Characters(std::string_view stored) const = 0;
  // Names of installed faces that may hold the character, best first. A name
  // means something only to FaceBytes (a face name, a file and face number).
  virtual std::vector<std::string> FacesFor(char32_t character) const = 0;
  // The bytes of the font holding the named face and the face's number in
  // them; false when they cannot be read.
  virtual bool FaceBytes(const std::string& name, std::vector<std::uint8_t>& bytes, int& faceIndex) const = 0;
};

// Lines as UTF-8, no fonts besides the built-in one: for a front end or a
// test that has none.
class Utf8OnlyMessageSystem : public MessageSystem {
 public:
  std::u32string Characters(std::string_view stored) const override;
  std::vector<std::string> FacesFor(char32_t) const override { return {}; }
  bool FaceBytes(const std::string&, std::vector<std::uint8_t>&, int&) const override { return false; }
};
