#include "online/DownloadBuffer.h"

#include <cstring>
#include <new>

bool DownloadBuffer::Start(std::optional<std::uint32_t> contentLength) {
  Release();
  const std::size_t capacity = contentLength ? *contentLength : kDownloadGrowthStep;
  if (contentLength && capacity > limit_) return false;
  return Allocate(capacity);
}

bool DownloadBuffer::Append(const char* bytes, std::size_t count) {
  if (!data_) return false;
  if (count > limit_ - received_) return false;
  if (received_ + count > capacity_) {
    // The step of headroom may pass the limit; the bytes held never do.
    const std::size_t grown = received_ + count + kDownloadGrowthStep;
    std::unique_ptr<char[]> old = std::move(data_);
    if (!Allocate(grown)) {
      data_ = std::move(old);
      return false;
    }
    std::memcpy(data_.get(), old.get(), received_);
  }
  std::memcpy(data_.get() + received_, bytes, count);
  received_ += count;
  data_[received_] = '\0';
  return true;
}

void DownloadBuffer::Release() {
  data_.reset();
  capacity_ = 0;
  received_ = 0;
}

bool DownloadBuffer::Allocate(std::size_t capacity) {
  data_.reset(new (std::nothrow) char[capacity + 1]);
  if (!data_) return false;
  capacity_ = capacity;
  data_[received_] = '\0';
  return true;
}
