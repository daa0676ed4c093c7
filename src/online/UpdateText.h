#pragma once
// Reading the update text: the file on the site that names the newest version
// of each product. It starts with a fixed signature; each product has a
// section that begins with a marker holding the product's name, and within it
// a line with the version label followed by the version text.
//
// The text is taken with its length: it may hold zero bytes, and nothing
// beyond its end is read.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The value of `label` at or after `start`: it begins after the label, past
// blanks and tabs, and ends at the first line break (carriage return or line
// feed) or at the end of the text; trailing blanks and tabs are dropped. A
// missing label, or a value of `capacity` or more characters (before the
// trailing blanks are dropped), gives the empty text.
std::string ExtractLabelValue(std::string_view text, std::size_t start, std::string_view label, std::size_t capacity);

struct UpdateTextFormat {
  std::string_view signature;  // the text's first bytes, exactly
  std::string_view marker;     // where the product's section begins
  std::string_view label;      // the version label within the section
};

// The capacity of a version text, its terminator included: values of this
// many characters or more are refused.
inline constexpr std::size_t kVersionValueCapacity = 32;

// The product's newest version from an update text, or nothing when the text
// lacks the signature or the section (then nothing is to be stored). A
// section without a usable version label gives the empty text.
std::optional<std::string> ReadLatestVersion(std::string_view text, const UpdateTextFormat& format);
