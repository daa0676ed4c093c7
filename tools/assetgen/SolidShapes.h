#pragma once
// The solids of the invader glyph set, built in code and centred on the
// origin: a box, geodesic spheres (a subdivided icosahedron) and cones.

#include <string>

#include "assets/glyphs/MeshData.h"

// A box with flat faces.
MeshData MakeBox(const std::string& name, float width, float height, float depth);

// A sphere from an icosahedron whose faces are split `subdivisions` times;
// smooth = one normal per point, otherwise flat facets.
MeshData MakeGeoSphere(const std::string& name, float radius, int subdivisions, bool smooth);

// A cone standing on its base, apex up; smooth sides or flat facets.
MeshData MakeCone(const std::string& name, float radius, float height, int sides, bool smooth);
