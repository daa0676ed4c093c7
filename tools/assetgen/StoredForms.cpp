/*
 * Turns pictures and meshes into record bytes by filling a program object and letting it serialize
 * itself, then wraps such bytes in a compressed container. Each step reports failure as an empty
 * vector.
 */
#include "StoredForms.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "assets/MeshSet.h"
#include "assets/ResourceContainer.h"
#include "assets/Texture.h"
#include "assets/glyphs/StoredMeshes.h"

namespace {

constexpr int kCompressionLevel = 9;

// Measures the object first, because Serialize writes into a buffer already allocated at that
// size.
Bytes WriteRecord(SerializableObject& object) {
  Bytes bytes(SerializedSize(object));
  if (FAILED(object.Serialize(kSerializeWrite, bytes.data(), static_cast<std::uint32_t>(bytes.size()), nullptr, false)))
    return {};
  return bytes;
}

}  // namespace

Bytes TextureRecordBytes(const Image& image, const std::string& name) {
  Texture texture;
  const Bytes pixels = BottomUpPixels(image);
  if (FAILED(texture.SetImage(image.width, image.height, image.channels, pixels.data())) ||
      FAILED(texture.SetName(name.c_str())))
    return {};
  return WriteRecord(texture);
}

Bytes MeshSetRecordBytes(const std::vector<MeshData>& meshes) {
  MeshSet set;
  if (!AppendStoredMeshes(meshes, set)) return {};
  return WriteRecord(set);
}

// An empty payload is not rejected here, so a caller must check for a failed record before
// wrapping it.
Bytes ContainerBytes(const Bytes& payload) {
  // Worst-case size going in; compress2 overwrites it with the real stream length, which the
  // resize below uses to trim the unused tail.
  uLongf streamBytes = compressBound(static_cast<uLong>(payload.size()));
  Bytes out(kContainerHeaderLength + streamBytes);
  if (compress2(out.data() + kContainerHeaderLength, &streamBytes, payload.data(), static_cast<uLong>(payload.size()),
                kCompressionLevel) != Z_OK)
    return {};
  out.resize(kContainerHeaderLength + streamBytes);
  std::uint8_t header[kContainerHeaderLength];
  WriteContainerHeader(static_cast<std::uint32_t>(payload.size()), true, header);
  std::memcpy(out.data(), header, kContainerHeaderLength);
  return out;
}
