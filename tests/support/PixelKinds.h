#pragma once
// What a pixel of the rain shows, by its colour: the tests that judge a
// picture of the scene by the shares of these kinds read them alike.

inline bool IsGlyphGreen(int r, int g, int b) { return g > r + 30 && g > b + 30 && g > 70; }
// Stream heads, the message and the overlays' text.
inline bool IsBright(int r, int g, int b) { return g > 200 && r > 140 && b > 150; }
// Noise dots.
inline bool IsNoiseBlack(int r, int g, int b) { return r + g + b < 12; }
