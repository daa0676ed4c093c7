/*
 * Measures text cuts on character boundaries and reads a control's text at full length.
 */
#include "config/AnsiTextCut.h"

std::size_t AnsiFittingLength(const char* text, std::size_t length, std::size_t capacity, UINT codePage) {
  if (capacity == 0) return 0;
  std::size_t kept = 0;
  while (kept < length) {
    const bool lead = IsDBCSLeadByteEx(codePage, static_cast<BYTE>(text[kept])) && kept + 1 < length;
    const std::size_t next = kept + (lead ? 2 : 1);
    // Capacity 4 leaves 3 bytes, so of two double-byte characters only the first is kept.
    if (next > capacity - 1) break;
    kept = next;
  }
  return kept;
}

// GetWindowTextLengthA may count more bytes than the text has, never fewer.
std::string ControlTextA(HWND dialog, int control) {
  const int length = GetWindowTextLengthA(GetDlgItem(dialog, control));
  std::string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
  const UINT got = GetDlgItemTextA(dialog, control, text.data(), static_cast<int>(text.size()));
  // Drops the terminator and any surplus the length estimate reserved.
  text.resize(got);
  return text;
}
