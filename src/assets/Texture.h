#pragma once
// An 8-bit RGB or RGBA image in memory, the OpenGL texture made from it, and
// its stored form, the texture record:
//   "G", version 1, u32 width, u32 height, u32 channels (3 or 4),
//   the name as a stored byte array (zero-terminated, capacity = length),
//   width x height x channels pixel bytes, bottom row first, R G B (A).
// Serialize reads and writes that record. The GL side (binding, uploading,
// deleting) lives with the render context; here the GL name is only stored.
//
// Reading refuses (E_FAIL) a wrong marker or a version above 1 and leaves the
// texture as it was; it refuses (E_INVALIDARG) channels other than 3 or 4,
// sizes beyond 32-bit signed values, and a pixel block that runs past the
// data. One shape of short block is accepted: a block that lacks less than
// one row (and less than it holds) loads with the missing bytes zero, as the
// embedded environment map is stored.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/SerializableObject.h"
#include "assets/StoredArray.h"

inline constexpr std::uint8_t kTextureRecordMarker = 'G';
inline constexpr std::uint8_t kTextureRecordVersion = 1;
// Marker, version, width, height and channels.
inline constexpr std::uint32_t kTextureRecordHeaderBytes = 14;

class Texture final : public SerializableObject {
 public:
  Texture();

  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  std::int32_t Channels() const { return channels_; }
  // width x height x channels bytes, or null when the texture has none.
  const std::uint8_t* Pixels() const { return pixels_.get(); }
  std::uint8_t* Pixels() { return pixels_.get(); }
  std::uint32_t PixelBytes() const { return pixelBytes_; }
  bool HasPixels() const { return pixels_ != nullptr; }

  // The name up to its terminator (a record's name need not carry one).
  std::string Name() const;
  // Stores name as the stored records do: capacity = length = its length + 1
  // with grow step 1; an empty name is stored empty (capacity, step, length 0).
  HRESULT SetName(const char* name);
  const StoredArray<std::uint8_t>& NameArray() const { return name_; }

  // Copies an image (width x height x channels bytes, bottom row first) and
  // marks it for upload. Channels must be 3 or 4; pixels may be null only for
  // an empty image.
  HRESULT SetImage(std::int32_t width, std::int32_t height, std::int32_t channels, const std::uint8_t* pixels);
  // Takes over a pixel buffer of width x height x channels bytes.
  void AdoptImage(std::int32_t width, std::int32_t height, std::unique_ptr<std::uint8_t[]> pixels);
  // Back to a new texture's state: no size, channels or pixels, no GL name,
  // upload pending. The name stays.
  void Reset();

  // The OpenGL texture object; 0 = none. SetGLName stores the value only: a
  // new context calls it with 0, since names of the old one are void.
  std::uint32_t GLName() const { return glName_; }
  void SetGLName(std::uint32_t name) { glName_ = name; }
  // True while the pixels changed since the last upload.
  bool UploadPending() const { return uploadPending_; }
  void SetUploadPending(bool pending) { uploadPending_ = pending; }

  HRESULT Serialize(SerializeDirection direction, std::uint8_t* buffer, std::uint32_t bufferSize,
                    std::uint32_t* sizeCounter, bool countOnly) override;

 private:
  HRESULT Read(std::uint8_t* buffer, std::uint32_t bufferSize);
  HRESULT Write(std::uint8_t* buffer, std::uint32_t bufferSize);

  std::int32_t width_ = 0;     // pixels per row
  std::int32_t height_ = 0;    // rows
  std::int32_t channels_ = 0;  // bytes per pixel: 3 (RGB) or 4 (RGBA)
  std::unique_ptr<std::uint8_t[]> pixels_;
  std::uint32_t pixelBytes_ = 0;  // width x height x channels
  std::uint32_t glName_ = 0;
  bool uploadPending_ = true;
  StoredArray<std::uint8_t> name_;
};
