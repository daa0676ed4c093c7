#pragma once
// The textures that are drawn in code rather than from glyphs: the spark
// sprite, the logo banner, the mirror-ball reflection map and the pixel-art
// invader figures.

#include "assets/glyphs/FontFace.h"
#include "assets/glyphs/Image.h"

// A soft round glow, white, with alpha falling from the centre to zero at the
// edge.
Image DrawSpark(int size);

// The maker's name as a banner: green letters with a light edge in a soft
// halo, on transparent black.
Image DrawLogo(const FontFace& font, int width, int height);

// A sphere map: the picture of a mirror ball, seen from far away, reflecting
// a made-up studio: grey sky with soft light panels above, a tiled floor
// below, a bright horizon between (RGB).
Image DrawMirrorBall(int size);

// Five figures of our own design in cells 0 to 4 of a 12 x 8 atlas.
Image DrawInvaderAtlas(int size);
