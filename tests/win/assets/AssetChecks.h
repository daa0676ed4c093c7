/*
 * Checks one container in two stages: its header against fixed constants, then the decoded record
 * against the table entry. expected.meshSet chooses whether the data is decoded as a Texture or a
 * MeshSet. ASSERT_ ends the function where later checks would read data that failed to decode,
 * while EXPECT_ lets the remaining fields be reported too.
 */
#pragma once
// Checks of one embedded asset of the program, decoded, against its table
// entry.

#include <gtest/gtest.h>

#include "assets/MeshSet.h"
#include "assets/PrimitiveKind.h"
#include "assets/ResourceContainer.h"
#include "assets/Texture.h"
#include "support/AssetTable.h"

// Decodes a container into the record the table names and checks it.
inline void CheckAsset(const ExpectedAsset& expected, const std::uint8_t* container, std::uint32_t size) {
  ContainerHeader header;
  ASSERT_TRUE(ParseContainerHeader(container, size, header));
  EXPECT_EQ(header.headerLength, kContainerHeaderLength);
  EXPECT_EQ(header.format, kContainerFormat);
  EXPECT_EQ(header.compressed, kContainerCompressed);
  if (!expected.meshSet) {
    Texture texture;
    ASSERT_EQ(DecodeContainer(&texture, container, size), S_OK);
    EXPECT_EQ(header.inflatedSize, expected.payloadBytes);
    EXPECT_EQ(texture.Width(), expected.width);
    EXPECT_EQ(texture.Height(), expected.height);
    EXPECT_EQ(texture.Channels(), expected.channels);
    EXPECT_EQ(texture.Name(), expected.textureName);
    return;
  }
  MeshSet set;
  ASSERT_EQ(DecodeContainer(&set, container, size), S_OK);
  EXPECT_EQ(header.inflatedSize, SerializedSize(set));
  // The count has to match before the loop pairs mesh i with names[i]. An empty name list skips
  // only the name comparison.
  ASSERT_EQ(set.Count(), expected.meshCount);
  const std::vector<std::string> names = ExpectedMeshNames(expected.name);
  for (std::uint32_t i = 0; i < set.Count(); ++i) {
    const Mesh& mesh = *set.MeshAt(i);
    if (!names.empty()) {
      EXPECT_EQ(mesh.Name(), names[i]);
    }
    EXPECT_EQ(mesh.primitiveKind, kPrimitiveTriangles) << mesh.Name();
    EXPECT_EQ(mesh.flags, 15u) << mesh.Name();
    EXPECT_GT(mesh.indices.Length(), 0u) << mesh.Name();
    EXPECT_EQ(mesh.normals.Length(), mesh.positions.Length()) << mesh.Name();
    // Three corner normals for each index entry: 12 entries need 36.
    EXPECT_EQ(mesh.cornerNormals.Length(), 3 * mesh.indices.Length()) << mesh.Name();
  }
}
