#pragma once
// The program's printf-style texts (messages, labels, request parts) in one
// buffer size: 1024 bytes, longer output cut.

#include <cstdarg>
#include <cstddef>
#include <string>

inline constexpr std::size_t kFormattedTextCapacity = 1024;  // 1023 characters and the terminator

std::string FormatText(const char* format, ...);
std::string FormatTextList(const char* format, std::va_list arguments);
// The same with an encoded format (an ENCODED_TEXT constant), decoded first.
std::string FormatEncoded(const char* encodedFormat, ...);
