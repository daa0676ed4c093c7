/*
 * Keeps meshes in order and moves them to and from a stored set. Serialize hands SerializeFramed
 * one callable for the transfer and one for the size. Read checks the header and count, then lets
 * ReadMeshes append to the live list and cuts that list back if anything failed. Write emits the
 * same header and count, followed by the meshes in list order.
 */
#include "assets/MeshSet.h"

#include "COMMON/ResultOf.h"
#include "assets/RecordCursor.h"

Mesh* MeshSet::MeshAt(std::uint32_t position) const {
  return position < meshes_.size() ? meshes_[position].get() : nullptr;
}

void MeshSet::Append(std::unique_ptr<Mesh> mesh) {
  // A null mesh is dropped, so the loops that dereference the entries need no check.
  if (mesh) {
    meshes_.push_back(std::move(mesh));
  }
}

HRESULT MeshSet::Serialize(SerializeDirection direction, std::uint8_t* buffer, std::uint32_t bufferSize,
                           std::uint32_t* sizeCounter, bool countOnly) {
  return SerializeFramed(
      countOnly, sizeCounter,
      [&] { return direction == kSerializeRead ? Read(buffer, bufferSize) : Write(buffer, bufferSize); },
      [&] {
        std::uint32_t size = kMeshSetHeaderBytes;
        for (const std::unique_ptr<Mesh>& mesh : meshes_) {
          size += SerializedSize(*mesh);
        }
        return size;
      });
}

HRESULT MeshSet::Read(std::uint8_t* buffer, std::uint32_t bufferSize) {
  RecordCursor cursor(kSerializeRead, buffer, bufferSize);
  if (!cursor.RecordHeader(kMeshSetMarker, kMeshSetVersion)) {
    return E_FAIL;
  }
  std::uint32_t count = 0;
  if (!cursor.U32(count)) {
    return E_INVALIDARG;
  }
  // A failure, running out of memory included, leaves the set as it was.
  const std::size_t held = meshes_.size();
  const HRESULT result = ResultOf([&] { return ReadMeshes(cursor, count); });
  if (FAILED(result)) {
    // Only the new meshes go: with 3 held and a failure at the third record, the 5 now in the list
    // shrink to 3.
    meshes_.resize(held);
  }
  return result;
}

HRESULT MeshSet::ReadMeshes(RecordCursor& cursor, std::uint32_t count) {
  for (std::uint32_t i = 0; i < count; ++i) {
    // Every record holds at least its header, so a count beyond what the data
    // can hold stops at the first record that does not fit.
    auto mesh = std::make_unique<Mesh>();
    // The mesh joins the list only after its whole record is read; a half-read one is freed on
    // return.
    const HRESULT result = cursor.Nested(*mesh);
    if (FAILED(result)) {
      return result;
    }
    meshes_.push_back(std::move(mesh));
  }
  return S_OK;
}

HRESULT MeshSet::Write(std::uint8_t* buffer, std::uint32_t bufferSize) {
  if (!buffer) {
    return E_POINTER;
  }
  RecordCursor cursor(kSerializeWrite, buffer, bufferSize);
  // A local variable is needed because the cursor takes its fields by reference, for writing as
  // well.
  std::uint32_t count = Count();
  if (!cursor.RecordHeader(kMeshSetMarker, kMeshSetVersion) || !cursor.U32(count)) {
    return E_INVALIDARG;
  }
  for (const std::unique_ptr<Mesh>& mesh : meshes_) {
    const HRESULT result = cursor.Nested(*mesh);
    if (FAILED(result)) {
      return result;
    }
  }
  return S_OK;
}
