#pragma once
// The growing buffer of one download: the bytes received so far, always
// followed by a zero byte, in a block sized to the announced content length
// (or 4096 bytes when there is none) that grows by the arriving chunk plus
// 4096 bytes whenever a chunk does not fit. A download never holds more than
// its limit: an announced length or a body beyond it is refused, so a server
// that sends without end cannot exhaust the memory.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

inline constexpr std::size_t kDownloadGrowthStep = 4096;
inline constexpr std::size_t kDownloadSizeLimit = 64 * 1024;

class DownloadBuffer {
 public:
  explicit DownloadBuffer(std::size_t limit = kDownloadSizeLimit) : limit_(limit) {}

  // Allocates the first block: the announced length, or the growth step when
  // the server announced none. False when the length is beyond the limit or
  // the memory is not there.
  bool Start(std::optional<std::uint32_t> contentLength);
  // Appends one chunk, growing the block when it does not fit. False when the
  // total would pass the limit or the memory is not there; the bytes held
  // stay as they were.
  bool Append(const char* bytes, std::size_t count);
  // Releases the block.
  void Release();

  const char* Data() const { return data_.get(); }
  std::size_t Received() const { return received_; }
  std::size_t Capacity() const { return capacity_; }

 private:
  bool Allocate(std::size_t capacity);

  std::size_t limit_;
  std::unique_ptr<char[]> data_;  // capacity_ + 1 bytes
  std::size_t capacity_ = 0;      // without the terminating zero
  std::size_t received_ = 0;
};
