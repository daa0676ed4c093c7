/*
 * Builds small meshes in memory, stores them as bytes and reads them back, singly and in sets, and
 * checks that array sizes follow from the primitive kind and vertex count. A set is a 6-byte
 * header followed by its mesh records, and reading one appends to the meshes already held. The
 * refusal cases damage one such stored set and expect the receiving set to stay unchanged. The
 * other tests cover the limits on indices, vertices, names and texture slots.
 */
#include "assets/Mesh.h"

#include <gtest/gtest.h>

#include "assets/MeshSet.h"
#include "assets/PrimitiveKind.h"
#include "assets/Texture.h"
#include "support/CaseName.h"
#include "support/StoredBytes.h"

namespace {

// One triangle in the stored form the program's meshes use: triangles, flags
// 15, corner normals for every index entry and exact bounds.
std::unique_ptr<Mesh> Triangle(const char* name) {
  auto mesh = std::make_unique<Mesh>();
  // The one false argument leaves the colour array empty, so in the record it takes only its
  // 12-byte array header.
  EXPECT_EQ(mesh->AllocateVertices(3, true, true, false, true), S_OK);
  EXPECT_EQ(mesh->AllocatePrimitives(kPrimitiveTriangles, 1), S_OK);
  for (std::uint32_t v = 0; v < 3; ++v) {
    EXPECT_EQ(
        mesh->SetVertex(v, 0.5f * static_cast<float>(v), 1.0f, static_cast<float>(v), -static_cast<float>(v), 2.0f),
        S_OK);
    mesh->normals[3 * v + 2] = 1.0f;
    mesh->indices[v] = v;
  }
  mesh->SetName(name);
  mesh->UpdateBounds();
  // The vertices are (0, 0, 2), (1, -1, 2) and (2, -2, 2), so the bounds run from (0, -2, 2) to
  // (2, 0, 2) and this is their midpoint.
  mesh->centre.Set(1, -1, 2);
  mesh->extraValue = 0x3F800000u;
  return mesh;
}

TEST(MeshRecord, RoundTripKeepsEveryField) {
  auto mesh = Triangle("Text01");
  Bytes bytes = StoredForm(*mesh);
  // 96 header bytes; positions, normals: 12 + 36; two texture coordinate
  // sets: 12 + 24; colours: 12; indices: 12 + 12; corner normals: 12 + 36.
  EXPECT_EQ(bytes.size(), 96u + 48 + 48 + 36 + 36 + 12 + 24 + 48);
  Mesh copy;
  ASSERT_EQ(ReadInto(copy, bytes), S_OK);
  EXPECT_EQ(copy.Name(), "Text01");
  EXPECT_EQ(copy.primitiveKind, 7u);
  EXPECT_EQ(copy.flags, 15u);
  EXPECT_EQ(copy.VertexCount(), 3u);
  EXPECT_EQ(copy.indices.Length(), 3u);
  EXPECT_EQ(copy.cornerNormals.Length(), 9u);
  EXPECT_EQ(copy.boundsMin.y, -2.0f);
  EXPECT_EQ(copy.boundsMax.x, 2.0f);
  EXPECT_EQ(copy.extraValue, 0x3F800000u);
  // Storing the copy again also covers what is not compared above, such as the centre and the
  // texture coordinates.
  EXPECT_EQ(StoredForm(copy), bytes);
}

TEST(MeshRecord, SixteenCharacterNamesHaveNoTerminator) {
  Mesh mesh;
  // Names are cut to 16 characters, and reading one back must stop there without relying on a
  // closing zero.
  mesh.SetName("ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(mesh.Name(), "ABCDEFGHIJKLMNOP");
  ASSERT_EQ(mesh.SetTextureName("0123456789abcdefXYZ", 1), S_OK);
  EXPECT_EQ(mesh.TextureName(1), "0123456789abcdef");
  EXPECT_EQ(mesh.TextureName(2), "");
}

struct PrimitiveCase {
  const char* name;
  std::uint32_t kind;
  std::uint32_t count;
  // Index entries needed for count primitives: a strip shares entries between neighbours, so 3
  // strip triangles take 3 + 2 = 5 and 3 strip quads take 2 x 3 + 2 = 8, while 3 separate quads
  // take 4 x 3 = 12.
  std::uint32_t entries;
};
DRZ_PRINT_CASE_BY_NAME(PrimitiveCase)

const PrimitiveCase kPrimitiveCases[] = {
    {"points without indices", 0, 5, 0},
    {"points", 1, 5, 5},
    {"line strip", 2, 3, 4},
    {"line loop", 3, 3, 3},
    {"lines", 4, 3, 6},
    {"triangle strip", 5, 3, 5},
    {"triangle fan", 6, 3, 5},
    {"triangles", 7, 24, 72},
    {"quad strip", 8, 3, 8},
    {"quads", 9, 3, 12},
};

class AllocatePrimitivesCases : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(AllocatePrimitivesCases, SizesIndicesAndCornerNormals) {
  Mesh mesh;
  ASSERT_EQ(mesh.AllocatePrimitives(GetParam().kind, GetParam().count), S_OK);
  EXPECT_EQ(mesh.primitiveKind, GetParam().kind);
  EXPECT_EQ(mesh.indices.Length(), GetParam().entries);
  EXPECT_EQ(mesh.indices.Capacity(), GetParam().entries);
  // Each index entry has its own normal of three floats, so 24 triangles give 72 entries and 216
  // floats.
  EXPECT_EQ(mesh.cornerNormals.Length(), 3 * GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AllocatePrimitivesCases, ::testing::ValuesIn(kPrimitiveCases), CaseName<PrimitiveCase>);

TEST(Mesh, AllocatePrimitivesRefusesAnUnknownKind) {
  Mesh mesh;
  // The kinds run from 0 to 9, so 10 is the first value past the table.
  EXPECT_EQ(mesh.AllocatePrimitives(10, 1), E_INVALIDARG);
  EXPECT_EQ(FindPrimitiveKind(10), nullptr);
}

TEST(Mesh, AllocateVerticesFlagsOnlyWhatItSizes) {
  Mesh mesh;
  ASSERT_EQ(mesh.AllocateVertices(4, true, true, true, true), S_OK);
  EXPECT_EQ(mesh.flags, 31u);
  // The second call replaces the flags instead of adding to them. An array's length therefore does
  // not tell whether it is in use; the flag does.
  ASSERT_EQ(mesh.AllocateVertices(4, false, true, false, false), S_OK);
  EXPECT_EQ(mesh.flags, kMeshPositions | kMeshTexCoords);
  EXPECT_EQ(mesh.positions.Length(), 12u);
  EXPECT_EQ(mesh.texCoords.Length(), 8u);
  EXPECT_EQ(mesh.normals.Length(), 12u);  // kept, unflagged
  EXPECT_EQ(mesh.colors.Length(), 12u);
}

TEST(Mesh, QuadBuildingStaysInsideItsArrays) {
  Mesh mesh;
  ASSERT_EQ(mesh.AllocatePrimitives(kPrimitiveQuads, 1), S_OK);
  ASSERT_EQ(mesh.AllocateVertices(4, false, true, false, false), S_OK);
  EXPECT_EQ(mesh.SetQuadIndices(0, 0, 1, 2, 3), S_OK);
  // One quad owns index entries 0 to 3, so quad 1 would start at entry 4, past the end.
  EXPECT_EQ(mesh.SetQuadIndices(1, 0, 1, 2, 3), E_INVALIDARG);
  EXPECT_EQ(mesh.SetVertex(3, 1, 1, 4, 5, 6), S_OK);
  EXPECT_EQ(mesh.SetVertex(4, 1, 1, 4, 5, 6), E_INVALIDARG);
  // Vertex 3 starts at 3 x 3 = 9 in the positions and at 2 x 3 = 6 in the texture coordinates.
  // SetVertex takes the texture coordinates before the position.
  EXPECT_EQ(mesh.positions[9], 4.0f);
  EXPECT_EQ(mesh.texCoords[7], 1.0f);
}

TEST(Mesh, TextureNameSlots) {
  Mesh mesh;
  Texture texture;
  EXPECT_EQ(mesh.SetTextureName(nullptr, 0), E_POINTER);
  // There are two slots, 0 and 1. A null argument and a slot out of range give different error
  // codes.
  EXPECT_EQ(mesh.SetTextureName("a", 2), E_FAIL);
  EXPECT_EQ(mesh.SetTextureRef(nullptr, 0), E_POINTER);
  EXPECT_EQ(mesh.SetTextureRef(&texture, 2), E_FAIL);
  ASSERT_EQ(mesh.SetTextureName("bar", 0), S_OK);
  ASSERT_EQ(mesh.SetTextureRef(&texture, 0), S_OK);
  ASSERT_EQ(mesh.SetTextureName("bar", 0), S_OK);
  EXPECT_EQ(mesh.TextureRef(0), &texture);  // same name keeps the reference
  // Names are compared with regard to case, so this counts as a new name and the old reference no
  // longer belongs to it.
  ASSERT_EQ(mesh.SetTextureName("BAR", 0), S_OK);
  EXPECT_EQ(mesh.TextureRef(0), nullptr);  // another name clears it
}

Bytes SetOf(std::initializer_list<const char*> names) {
  MeshSet set;
  for (const char* name : names) {
    set.Append(Triangle(name));
  }
  return StoredForm(set);
}

TEST(MeshSet, ReadsEveryRecordInOrderAndAppends) {
  Bytes bytes = SetOf({"Box02", "GeoSphere01"});
  // The header is the marker, the version and a 32-bit count with its low byte first.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 6), (Bytes{'#', 1, 2, 0, 0, 0}));
  MeshSet set;
  ASSERT_EQ(ReadInto(set, bytes), S_OK);
  ASSERT_EQ(set.Count(), 2u);
  EXPECT_EQ(set.MeshAt(1)->Name(), "GeoSphere01");
  EXPECT_EQ(set.MeshAt(2), nullptr);
  ASSERT_EQ(ReadInto(set, bytes), S_OK);
  ASSERT_EQ(set.Count(), 4u);
  EXPECT_EQ(set.MeshAt(2)->Name(), "Box02");
  // Both reads add the same two records, but the stored set has one header: with 348 bytes a
  // record, 702 bytes become 6 + 2 x 696 = 1398.
  EXPECT_EQ(SerializedSize(set), 6 + 2 * (bytes.size() - 6));
}

struct SetRefusalCase {
  const char* name;
  HRESULT result;
  // Edits a stored set of one mesh in place: the record starts at byte 6, after the set header. A
  // bad marker or version gives E_FAIL, and damage further on gives E_INVALIDARG.
  void (*damage)(Bytes& record);
};
DRZ_PRINT_CASE_BY_NAME(SetRefusalCase)

const SetRefusalCase kSetRefusals[] = {
    {"wrong marker", E_FAIL, [](Bytes& r) { r[0] = 'G'; }},
    {"version 2", E_FAIL, [](Bytes& r) { r[1] = 2; }},
    {"empty", E_FAIL, [](Bytes& r) { r.clear(); }},
    {"count cut short", E_INVALIDARG, [](Bytes& r) { r.resize(4); }},
    {"count beyond the records", E_INVALIDARG, [](Bytes& r) { PutU32(r, 2, 0xFFFFFFFFu); }},
    {"last record cut short", E_INVALIDARG, [](Bytes& r) { r.resize(r.size() - 1); }},
    {"record header cut short", E_INVALIDARG, [](Bytes& r) { r.resize(6 + 50); }},
    {"index length above capacity", E_INVALIDARG, [](Bytes& r) { PutU32(r, 6 + 96 + 48 + 48 + 36 + 36 + 12 + 8, 4); }},
};

class MeshSetRefusal : public ::testing::TestWithParam<SetRefusalCase> {};

TEST_P(MeshSetRefusal, FailsAndKeepsTheSetAsItWas) {
  Bytes bytes = SetOf({"Mesh01"});
  GetParam().damage(bytes);
  // Asks for storage that ends with the data, so that a read past the end does not land in spare
  // capacity left by a cut.
  bytes.shrink_to_fit();
  MeshSet set;
  set.Append(Triangle("Held"));
  EXPECT_EQ(ReadInto(set, bytes), GetParam().result);
  // No mesh from the damaged bytes may be added, even where the first record is whole and only the
  // count is wrong.
  ASSERT_EQ(set.Count(), 1u);
  EXPECT_EQ(set.MeshAt(0)->Name(), "Held");
}

INSTANTIATE_TEST_SUITE_P(Cases, MeshSetRefusal, ::testing::ValuesIn(kSetRefusals), CaseName<SetRefusalCase>);

}  // namespace
