#include "online/UpdateText.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string ExtractLabelValue(std::string_view text, std::size_t start, std::string_view label, std::size_t capacity) {
  if (label.empty() || start > text.size()) return {};
  const std::size_t at = text.find(label, start);
  if (at == std::string_view::npos) return {};
  std::size_t begin = at + label.size();
  while (begin < text.size() && IsBlank(text[begin])) ++begin;
  // A value ends at the end of its own line, whichever line-break style the
  // text uses, and never takes in the lines after it.
  std::size_t end = text.find_first_of("\r\n", begin);
  if (end == std::string_view::npos) end = text.size();
  if (end - begin >= capacity) return {};
  while (end > begin && IsBlank(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

std::optional<std::string> ReadLatestVersion(std::string_view text, const UpdateTextFormat& format) {
  if (format.signature.empty() || text.substr(0, format.signature.size()) != format.signature) return std::nullopt;
  if (format.marker.empty()) return std::nullopt;
  const std::size_t section = text.find(format.marker);
  if (section == std::string_view::npos) return std::nullopt;
  return ExtractLabelValue(text, section, format.label, kVersionValueCapacity);
}
