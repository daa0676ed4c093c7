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
// leave none.

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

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

  std::uint32_t Length() const { return length_; }
  std::uint32_t Capacity() const { return capacity_; }
  std::uint32_t GrowStep() const { return growStep_; }
  void SetGrowStep(std::uint32_t step) { growStep_ = step; }
  bool Empty() const { return length_ == 0; }
  T* Data() { return storage_.get(); }
  const T* Data() const { return storage_.get(); }
  T& operator[](std::uint32_t i) { return storage_[i]; }
  const T& operator[](std::uint32_t i) const { return storage_[i]; }

  // Drops the contents: length and capacity 0, grow step kept.
  void Clear() {
    storage_.reset();
    length_ = 0;
    capacity_ = 0;
  }

  // Replaces the contents by count zeroed elements, length = capacity = count.
  // A failed allocation leaves the array empty and returns false.
  bool Resize(std::uint32_t count) {
    Clear();
    if (count == 0) {
      return true;
    }
    storage_.reset(new (std::nothrow) T[count]());
    if (!storage_) {
      return false;
    }
    length_ = count;
    capacity_ = count;
    return true;
  }

  // Replaces the contents by a copy of count values, length = capacity = count.
  bool Assign(const T* values, std::uint32_t count) {
    if (!Resize(count)) {
      return false;
    }
    if (count > 0) {
      std::memcpy(storage_.get(), values, count * sizeof(T));
    }
    return true;
  }

  // Appends one value; a full array grows by the grow step (at least one).
  bool Append(const T& value) {
    if (length_ == capacity_) {
      const std::uint32_t step = growStep_ == 0 ? 1 : growStep_;
      if (capacity_ > UINT32_MAX - step) {
        return false;
      }
      std::unique_ptr<T[]> grown(new (std::nothrow) T[capacity_ + step]());
      if (!grown) {
        return false;
      }
      if (length_ > 0) {
        std::memcpy(grown.get(), storage_.get(), length_ * sizeof(T));
      }
      storage_ = std::move(grown);
      capacity_ += step;
    }
    storage_[length_++] = value;
    return true;
  }

  // The byte length of the stored form.
  std::uint32_t StoredLength() const {
    return kStoredArrayHeaderBytes + (capacity_ > 0 ? length_ * static_cast<std::uint32_t>(sizeof(T)) : 0u);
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

  HRESULT Read(std::uint8_t* buffer, std::uint32_t bufferSize) {
    RecordCursor cursor(kSerializeRead, buffer, bufferSize);
    std::uint32_t capacity = 0;
    std::uint32_t growStep = 0;
    std::uint32_t length = 0;
    if (!cursor.U32(capacity) || !cursor.U32(growStep) || !cursor.U32(length)) {
      return E_INVALIDARG;
    }
    if (capacity > 0 && (length > capacity || length * kElementBytes > cursor.Remaining() ||
                         capacity - length > kMaxSpareElements)) {
      return E_INVALIDARG;
    }
    Clear();
    growStep_ = growStep;
    if (capacity == 0) {
      return S_OK;
    }
    storage_.reset(new (std::nothrow) T[capacity]());
    if (!storage_) {
      return E_OUTOFMEMORY;
    }
    capacity_ = capacity;
    length_ = length;
    cursor.Bytes(storage_.get(), length * static_cast<std::uint32_t>(sizeof(T)));
    return S_OK;
  }

  HRESULT Write(std::uint8_t* buffer, std::uint32_t bufferSize) {
    if (!buffer) {
      return E_POINTER;
    }
    RecordCursor cursor(kSerializeWrite, buffer, bufferSize);
    std::uint32_t length = capacity_ > 0 ? length_ : 0;
    if (!cursor.U32(capacity_) || !cursor.U32(growStep_) || !cursor.U32(length) ||
        !cursor.Bytes(storage_.get(), length * static_cast<std::uint32_t>(sizeof(T)))) {
      return E_INVALIDARG;
    }
    return S_OK;
  }

  std::unique_ptr<T[]> storage_;
  std::uint32_t length_ = 0;    // elements in use
  std::uint32_t capacity_ = 0;  // elements allocated
  std::uint32_t growStep_;      // elements added when an append finds the array full
};
