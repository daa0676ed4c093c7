#pragma once
// How far a picture is from another of the same scene, in the two measures
// the render tests judge by.

#include "support/RgbPicture.h"

struct PictureDifference {
  double differingShare = 0;  // of the pixels: those with a channel off by more than the tolerance
  double meanDifference = 0;  // absolute, per channel, of 255
};

// Pictures of different sizes, or empty ones, differ in every pixel by 255.
PictureDifference DifferenceOf(const RgbPicture& a, const RgbPicture& b, int tolerance);
