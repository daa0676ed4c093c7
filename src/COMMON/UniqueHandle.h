#pragma once
// One owner for a system handle: released by its own release routine when the
// owner goes, moved but never copied. A kind of handle names its type, its
// release routine and the values that mean "none".

#include <utility>

template <typename Kind>
class UniqueHandle {
 public:
  using Handle = typename Kind::Handle;

  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : handle_(Kind::IsNone(handle) ? Handle{} : handle) {}
  ~UniqueHandle() { Close(); }
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, Handle{})) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) {
      Close();
      handle_ = std::exchange(other.handle_, Handle{});
    }
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;

  Handle Get() const { return handle_; }
  bool IsValid() const { return handle_ != Handle{}; }
  explicit operator bool() const { return IsValid(); }

  // Gives the handle up without releasing it: for one that must outlive its
  // owner until the process ends.
  [[nodiscard]] Handle Release() { return std::exchange(handle_, Handle{}); }

  void Close() {
    if (handle_ != Handle{}) Kind::Release(std::exchange(handle_, Handle{}));
  }

 private:
  Handle handle_{};
};
