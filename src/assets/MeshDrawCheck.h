#pragma once
// Whether a mesh can be drawn from its client arrays without OpenGL reading
// past them: a known primitive kind, every flagged array sized for the same
// vertices, and every index naming one of those vertices. Meshes come from
// stored records and from code that fills their arrays by hand, so the draw
// checks instead of trusting either.

#include "assets/Mesh.h"

bool MeshIsDrawable(const Mesh& mesh);
