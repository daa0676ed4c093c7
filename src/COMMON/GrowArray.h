#pragma once
// The one growable list of the code base: a block of elements with a length,
// a capacity and a growth step. An append to a full list enlarges the block
// by exactly the growth step (copying the elements), so a list that grows to
// a known size in steps of, say, 128 rarely copies. Elements are plain values
// (glyph cells, bytes, 32-bit values of stored arrays) and are moved with
// memcpy; the list never runs constructors or destructors of its elements.
//
// Allocation failures are reported, never thrown: an append that cannot grow
// adds nothing and returns false, a resize or reserve that cannot allocate
// leaves the list empty. A size whose bytes the address space cannot hold
// counts as an allocation failure.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

template <typename T>
class GrowArray {
  static_assert(std::is_trivially_copyable_v<T>, "elements are copied byte-wise");

 public:
  explicit GrowArray(std::int32_t growthStep = 1) : growthStep_(growthStep > 0 ? growthStep : 1) {}
  GrowArray(const GrowArray&) = delete;
  GrowArray& operator=(const GrowArray&) = delete;
  ~GrowArray() { Clear(); }

  std::int32_t Length() const { return length_; }
  std::int32_t Capacity() const { return capacity_; }
  std::int32_t GrowthStep() const { return growthStep_; }
  void SetGrowthStep(std::int32_t step) { growthStep_ = step > 0 ? step : 1; }
  bool IsEmpty() const { return length_ == 0; }

  T* Data() { return data_; }
  const T* Data() const { return data_; }
  T* begin() { return data_; }
  T* end() { return data_ + length_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + length_; }
  // Unchecked: callers index within 0 .. Length() - 1.
  T& operator[](std::int32_t i) { return data_[i]; }
  const T& operator[](std::int32_t i) const { return data_[i]; }

  // Adds one element at the end; false (and nothing added) when a full list
  // cannot grow.
  bool Append(const T& element) {
    if (length_ == capacity_ &&
        (capacity_ > std::numeric_limits<std::int32_t>::max() - growthStep_ || !Reallocate(capacity_ + growthStep_))) {
      return false;
    }
    data_[length_++] = element;
    return true;
  }

  // Removes the element at index i; the later elements move down one place and
  // keep their order. An index outside the list changes nothing.
  void Remove(std::int32_t i) {
    if (i < 0 || i >= length_) return;
    const std::int32_t later = length_ - i - 1;
    if (later > 0) std::memmove(data_ + i, data_ + i + 1, Bytes(later));
    --length_;
  }

  // Sets capacity and length to n; the old contents are not kept and the new
  // ones are zero bytes. False (and an empty list) when n cannot be had.
  bool Resize(std::int32_t n) {
    Clear();
    if (n <= 0) return n == 0;
    void* block = std::calloc(static_cast<std::size_t>(n), sizeof(T));
    if (block == nullptr) return false;
    data_ = static_cast<T*>(block);
    capacity_ = length_ = n;
    return true;
  }

  // Empties the list and makes room for n elements of zero bytes, so that the
  // list can take n elements without another allocation. False (and an empty
  // list) when n cannot be had.
  bool Reserve(std::int32_t n) {
    if (!Resize(n)) return false;
    length_ = 0;
    return true;
  }

  // Keeps only the first n elements (n no greater than the length).
  void Truncate(std::int32_t n) {
    if (n >= 0 && n < length_) length_ = n;
  }

  // Sets the length to n within the capacity: the elements from the old
  // length on are whatever the block holds there (zero bytes after a reserve
  // or resize). False, changing nothing, for n outside 0 .. Capacity().
  bool SetLength(std::int32_t n) {
    if (n < 0 || n > capacity_) return false;
    length_ = n;
    return true;
  }

  // Frees the storage; the list is empty afterwards.
  void Clear() {
    std::free(data_);
    data_ = nullptr;
    length_ = capacity_ = 0;
  }

 private:
  static std::size_t Bytes(std::int32_t count) { return static_cast<std::size_t>(count) * sizeof(T); }

  static bool Addressable(std::int32_t count) {
    return static_cast<std::uint64_t>(count) <= std::numeric_limits<std::size_t>::max() / sizeof(T);
  }

  bool Reallocate(std::int32_t newCapacity) {
    if (!Addressable(newCapacity)) return false;
    void* block = std::malloc(Bytes(newCapacity));
    if (block == nullptr) return false;
    if (length_ > 0) std::memcpy(block, data_, Bytes(length_));
    std::free(data_);
    data_ = static_cast<T*>(block);
    capacity_ = newCapacity;
    return true;
  }

  T* data_ = nullptr;
  std::int32_t length_ = 0;
  std::int32_t capacity_ = 0;
  std::int32_t growthStep_ = 1;
};
