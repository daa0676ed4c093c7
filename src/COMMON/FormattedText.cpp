/*
 * Formats printf-style text in a stack buffer and returns it as a string, with both variadic
 * functions passing their arguments through FormatTextList.
 */
#include "COMMON/FormattedText.h"

#include <cstdio>

#include "COMMON/EncodedText.h"

std::string FormatTextList(const char* format, std::va_list arguments) {
  char text[kFormattedTextCapacity];
  // A negative result means formatting failed, so the unreliable buffer content is replaced by an
  // empty text.
  if (std::vsnprintf(text, sizeof text, format, arguments) < 0) text[0] = '\0';
  return text;
}

std::string FormatText(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  std::string text = FormatTextList(format, arguments);
  va_end(arguments);
  return text;
}

std::string FormatEncoded(const char* encodedFormat, ...) {
  EncodedText format(encodedFormat);
  std::va_list arguments;
  va_start(arguments, encodedFormat);
  std::string text = FormatTextList(format.Text(), arguments);
  va_end(arguments);
  return text;
}
