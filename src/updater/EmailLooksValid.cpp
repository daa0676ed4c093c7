#include "updater/EmailLooksValid.h"

#include <cstring>

namespace {

constexpr std::size_t kShortestAddress = 5;

}  // namespace

bool EmailLooksValid(const char* text) {
  if (text == nullptr || std::strlen(text) < kShortestAddress) return false;
  const char* at = std::strchr(text, '@');
  return at != nullptr && std::strchr(at, '.') != nullptr;
}
