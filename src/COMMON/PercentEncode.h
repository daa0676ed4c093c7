#pragma once
// Building query links: the percent-encoding of one value and the appending of
// one "name=value" parameter. Shared by the saver's support link and the
// installation notice of qvupdate.

#include <cstddef>
#include <string>

// Writes the percent-encoded form of `source` into `target`: ASCII letters and
// digits stay as they are, every other byte (the blank too) becomes "%XX" with
// upper-case hexadecimal digits. The text is kept zero-terminated after every
// step. Encoding stops at the first byte for which position + 4 would reach
// `capacity`, so a capacity of 3 x length + 2 holds any source. A null source
// or target, or a capacity of zero, writes nothing.
void PercentEncode(const char* source, char* target, std::size_t capacity);

// Appends "?name=" when `link` holds no '?' yet, otherwise "&name=", followed
// by the percent-encoded value. An empty or missing value leaves "name=".
void AppendQueryParam(std::string& link, const char* name, const char* value);
