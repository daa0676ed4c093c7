#pragma once
// How alike two pictures of one scene look: the structural similarity of
// their brightness (Rec. 601 luma), from the mean, contrast and correlation
// of every 8 x 8 window, as 1 for the same picture and toward 0 (or below,
// for inverted structure) for unrelated ones. Besides the mean of all
// windows, the pictures are cut into square regions and the least alike
// region is named, so that a change confined to a small part of a picture
// does not hide in the mean.

#include "support/RgbPicture.h"

struct PictureSimilarity {
  double overall = 0;      // mean over every window of the pictures
  double worstRegion = 0;  // mean over the windows of the least alike region
  int worstRegionX = 0;    // that region's left column and top row, pixels
  int worstRegionY = 0;
};

// Pictures of different sizes, empty ones or ones smaller than a window are
// not alike at all (0 everywhere). Regions are regionSize pixels square, the
// last of a row or column cut by the picture's edge; a window belongs to the
// region of its top left pixel.
PictureSimilarity StructuralSimilarity(const RgbPicture& a, const RgbPicture& b, int regionSize);
