#include "app/SaverCommandLine.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

const char* SkipBlanks(const char* p) {
  while (IsBlank(*p)) ++p;
  return p;
}

const char* SkipBlanksAndColons(const char* p) {
  while (IsBlank(*p) || *p == ':') ++p;
  return p;
}

// The program name: a quoted path is skipped up to its closing quote, a plain
// one up to the first blank; then the quote or blank and any further blanks.
const char* SkipProgramName(const char* p) {
  if (*p == '"') {
    ++p;
    while (*p != '\0' && *p != '"') ++p;
  } else {
    while (*p != '\0' && !IsBlank(*p)) ++p;
  }
  if (*p != '\0') ++p;
  return SkipBlanks(p);
}

// A decimal number read as the C library's atoi does: blanks, an optional sign,
// then digits up to the first other character. Out-of-range values wrap in 32
// bits instead of overflowing, so any line gives a defined handle value.
std::uint32_t ReadWindowHandle(const char* p) {
  p = SkipBlanks(p);
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  std::uint32_t value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) value = value * 10u + static_cast<std::uint32_t>(*p - '0');
  return negative ? 0u - value : value;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

CommandLineChoice ParseSaverCommandLine(const char* commandLine) {
  CommandLineChoice choice;
  if (commandLine == nullptr) return choice;

  const char* p = SkipProgramName(commandLine);
  if (*p == '\0') return choice;
  if (*p == '-' || *p == '/') ++p;

  const char letter = LowerAscii(*p);
  const char* rest = letter != '\0' ? p + 1 : p;
  switch (letter) {
    case 'p':
      choice.mode = RunMode::Preview;
      choice.parent = ReadWindowHandle(SkipBlanksAndColons(rest));
      break;
    case 's': choice.mode = RunMode::FullScreen; break;
    case 'c':
      rest = SkipBlanksAndColons(rest);
      if (*rest == '\0') {
        choice.parentIsForeground = true;
      } else {
        choice.parent = ReadWindowHandle(rest);
      }
      break;
    case 'a':
      choice.mode = RunMode::PasswordChange;
      choice.parent = ReadWindowHandle(SkipBlanksAndColons(rest));
      break;
    default: break;
  }
  return choice;
}
