/*
 * Reads stored message lines as UTF-8 by delegating to DecodeMessageUtf8.
 */
#include "effect/MessageSystem.h"

#include "effect/MessageText.h"

std::u32string Utf8OnlyMessageSystem::Characters(std::string_view stored) const { return DecodeMessageUtf8(stored); }
