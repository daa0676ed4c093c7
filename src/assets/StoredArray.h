#pragma once
// A growable array of fixed-size elements (bytes for names, u32 and f32 for
// mesh data) and its stored form: u32 capacity, u32 grow step, u32 length,
// then the length elements when the capacity is above 0. A stored array with
// capacity 0 is 12 bytes whatever its length field says, and holds nothing.
//
// Reading refuses (E_INVALIDARG) an array whose length exceeds its capacity,
// whose elements run past the buffer, or whose unused room (capacity minus
// length) exceeds kMaxSpareElements, so a damaged record can neither be read
// past its end nor make the reader allocate much more than the data it holds.
// Appending leaves less than one grow step unused, and the stored assets
// leave none. The elements live in the code base's growable list; an array of
// more than 2^31 - 1 elements cannot be had.

#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "COMMON/GrowArray.h"
#include "assets/RecordCursor.h"
#include "assets/SerializableObject.h"

inline constexpr std::uint32_t kStoredArrayHeaderBytes = 12;
inline constexpr std::uint32_t kDefaultGrowStep = 4;
inline constexpr std::uint32_t kMaxSpareElements = 65536;

template <typename T>
class StoredArray final : public SerializableObject {
  static_assert(std::is_trivially_copyable_v<T> && (sizeof(T) == 1 || sizeof(T) == 4),
                "stored arrays hold bytes or 32-bit values");

 public:
  explicit StoredArray(std::uint32_t growStep = kDefaultGrowStep) : growStep_(growStep) {}

  std::uint32_t Length() const { return static_cast<std::uint32_t>(elements_.Length()); }
  std::uint32_t Capacity() const { return static_cast<std::uint32_t>(elements_.Capacity()); }
  std::uint32_t GrowStep() const { return growStep_; }
  void SetGrowStep(std::uint32_t step) { growStep_ = step; }
  bool Empty() const { return elements_.IsEmpty(); }
  T* Data() { return elements_.Data(); }
  const T* Data() const { return elements_.Data(); }
  T& operator[](std::uint32_t i) { return elements_[static_cast<std::int32_t>(i)]; }
  const T& operator[](std::uint32_t i) const { return elements_[static_cast<std::int32_t>(i)]; }

  // Drops the contents: length and capacity 0, grow step kept.
  void Clear() { elements_.Clear(); }

  // Replaces the contents by count zeroed elements, length = capacity = count.
  // A failed allocation leaves the array empty and returns false.
  bool Resize(std::uint32_t count) {
    Clear();
    return Fits(count) && elements_.Resize(static_cast<std::int32_t>(count));
  }

  // Replaces the contents by a copy of count values, length = capacity = count.
  bool Assign(const T* values, std::uint32_t count) {
    if (!Resize(count)) {
      return false;
    }
    if (count > 0) {
      std::memcpy(elements_.Data(), values, count * sizeof(T));
    }
    return true;
  }

  // Appends one value; a full array grows by the grow step (at least one).
  bool Append(const T& value) {
    elements_.SetGrowthStep(Fits(growStep_) ? static_cast<std::int32_t>(growStep_) : kLargestCount);
    return elements_.Append(value);
  }

  // The byte length of the stored form.
  std::uint32_t StoredLength() const {
    return kStoredArrayHeaderBytes + (Capacity() > 0 ? Length() * static_cast<std::uint32_t>(sizeof(T)) : 0u);
  }

  HRESULT Serialize(SerializeDirection direction, std::uint8_t* buffer, std::uint32_t bufferSize,
                    std::uint32_t* sizeCounter, bool countOnly) override {
    return SerializeFramed(
        countOnly, sizeCounter,
        [&] { return direction == kSerializeRead ? Read(buffer, bufferSize) : Write(buffer, bufferSize); },
        [&] { return StoredLength(); });
  }

 private:
  static constexpr std::uint64_t kElementBytes = sizeof(T);
  static constexpr std::int32_t kLargestCount = std::numeric_limits<std::int32_t>::max();

  static bool Fits(std::uint32_t count) { return count <= static_cast<std::uint32_t>(kLargestCount); }

  HRESULT Read(std::uint8_t* buffer, std::uint32_t bufferSize) {
    RecordCursor cursor(kSerializeRead, buffer, bufferSize);
    std::uint32_t capacity = 0;
    std::uint32_t growStep = 0;
    std::uint32_t length = 0;
    if (!cursor.U32(capacity) || !cursor.U32(growStep) || !cursor.U32(length)) {
      return E_INVALIDARG;
    }
    if (capacity > 0 &&
        (length > capacity || length * kElementBytes > cursor.Remaining() || capacity - length > kMaxSpareElements)) {
      return E_INVALIDARG;
    }
    Clear();
    growStep_ = growStep;
    if (capacity == 0) {
      return S_OK;
    }
    if (!Fits(capacity) || !elements_.Reserve(static_cast<std::int32_t>(capacity))) {
      return E_OUTOFMEMORY;
    }
    cursor.Bytes(elements_.Data(), length * static_cast<std::uint32_t>(sizeof(T)));
    elements_.SetLength(static_cast<std::int32_t>(length));
    return S_OK;
  }

  HRESULT Write(std::uint8_t* buffer, std::uint32_t bufferSize) {
    if (!buffer) {
      return E_POINTER;
    }
    RecordCursor cursor(kSerializeWrite, buffer, bufferSize);
    std::uint32_t capacity = Capacity();
    std::uint32_t length = Length();
    if (!cursor.U32(capacity) || !cursor.U32(growStep_) || !cursor.U32(length) ||
        !cursor.Bytes(elements_.Data(), length * static_cast<std::uint32_t>(sizeof(T)))) {
      return E_INVALIDARG;
    }
    return S_OK;
  }

  GrowArray<T> elements_;
  std::uint32_t growStep_;  // as stored: elements added when an append finds the array full (0 counts as 1)
};
