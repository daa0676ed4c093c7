#pragma once
// The round trip the record fuzzers check: an object that a reader accepted
// is written, the written form is read into a fresh object, and that object
// must write exactly the same bytes again. Any failure on the way is a fault
// of the reader or the writer and aborts the run.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "assets/SerializableObject.h"

// The stored form of an object; aborts when the writer refuses what the
// reader took in.
inline std::vector<std::uint8_t> WriteOrAbort(SerializableObject& object) {
  std::vector<std::uint8_t> written(SerializedSize(object));
  if (FAILED(object.Serialize(kSerializeWrite, written.data(), static_cast<std::uint32_t>(written.size()), nullptr,
                              false))) {
    std::abort();
  }
  return written;
}

// Reads the written form of accepted into again (a fresh object), which must
// give the same bytes when written in turn.
template <typename T>
void CheckReadsBackToTheSameBytes(T& accepted, T& again) {
  std::vector<std::uint8_t> written = WriteOrAbort(accepted);
  if (FAILED(again.Serialize(kSerializeRead, written.data(), static_cast<std::uint32_t>(written.size()), nullptr,
                             false)) ||
      WriteOrAbort(again) != written) {
    std::abort();
  }
}
