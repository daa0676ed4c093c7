#pragma once
// A triangle mesh as the generators build it, before it takes the stored form:
// one position, normal and texture coordinate pair per vertex, three vertex
// numbers per triangle (counter-clockwise seen from outside).

#include <cstdint>
#include <string>
#include <vector>

struct MeshVertex {
  float position[3];
  float normal[3];  // unit length, pointing out of the solid
  float st[2];
};

struct MeshData {
  std::string name;
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;

  std::uint32_t Add(const MeshVertex& v);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
};

struct MeshBounds {
  float min[3];
  float max[3];
};

MeshBounds BoundsOf(const MeshData& mesh);

// Moves the mesh so that the middle of its bounds is the origin.
void CentreMesh(MeshData& mesh);

// Texture coordinates across the front: s and t from 0 to 1 over the x and y
// extent of the mesh.
void MapFrontTexture(MeshData& mesh);
