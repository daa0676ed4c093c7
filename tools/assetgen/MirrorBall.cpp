#include <algorithm>
#include <cmath>

#include "PictureArt.h"

namespace {

constexpr int kSamples = 4;  // per pixel and axis

struct Colour {
  float r, g, b;
};

Colour Mix(Colour a, Colour b, float t) {
  return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

float SmoothStep(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// A rounded rectangular light panel seen in direction (x, y, z): its angular
// centre is (azimuth, elevation), its half sizes in radians.
float Panel(float x, float y, float z, float azimuth, float elevation, float halfW, float halfH) {
  const float az = std::atan2(x, z);
  const float el = std::asin(std::clamp(y, -1.0f, 1.0f));
  float da = std::fabs(az - azimuth);
  if (da > 3.14159265f) da = 6.2831853f - da;
  const float de = std::fabs(el - elevation);
  return (1.0f - SmoothStep(halfW * 0.8f, halfW, da)) * (1.0f - SmoothStep(halfH * 0.8f, halfH, de));
}

// A tall window of six panes behind the viewer: the middle of the ball shows
// it, so glyph faces turned toward the viewer catch panes and bars.
float Window(float x, float y, float z) {
  if (z <= 0.0f) return 0.0f;
  const float az = std::atan2(x, z);
  const float el = std::asin(std::clamp(y, -1.0f, 1.0f));
  const float inside = Panel(x, y, z, 0.0f, 0.22f, 0.6f, 0.34f);
  if (inside <= 0.0f) return 0.0f;
  // Bars between the panes: three across, two down.
  const float across = std::fabs(std::fmod(az + 0.6f, 0.4f) - 0.2f);
  const float down = std::fabs(std::fmod(el + 0.12f, 0.34f) - 0.17f);
  const float bar = std::max(SmoothStep(0.175f, 0.2f, across), SmoothStep(0.145f, 0.17f, down));
  return inside * (1.0f - 0.85f * bar);
}

// The made-up surroundings the ball reflects, by direction (unit vector, y up,
// z toward the viewer).
Colour Environment(float x, float y, float z) {
  const Colour horizon{0.95f, 0.97f, 1.0f};
  const float window = Window(x, y, z);
  if (window > 0.0f) {
    const Colour behind = y >= 0.0f ? Mix(horizon, Colour{0.22f, 0.26f, 0.32f}, std::pow(y, 0.45f)) : horizon;
    return Mix(Mix(behind, Colour{0.12f, 0.12f, 0.14f}, 0.8f), Colour{1.0f, 1.0f, 1.0f}, window);
  }
  if (y >= 0.0f) {
    const Colour zenith{0.22f, 0.26f, 0.32f};
    Colour sky = Mix(horizon, zenith, std::pow(y, 0.45f));
    float light = Panel(x, y, z, -0.9f, 0.75f, 0.35f, 0.22f) + Panel(x, y, z, 1.1f, 0.45f, 0.18f, 0.3f) +
                  0.8f * Panel(x, y, z, 2.6f, 0.6f, 0.4f, 0.12f);
    // A small hard light high behind the viewer's right shoulder.
    const float sx = 0.42f, sy = 0.8f, sz = 0.43f;
    const float sun = SmoothStep(0.985f, 0.995f, x * sx + y * sy + z * sz);
    light = std::min(1.0f, light + sun);
    return Mix(sky, Colour{1.0f, 1.0f, 1.0f}, light);
  }
  // A tiled floor, seen on the plane one unit below the ball.
  const float d = -1.0f / y;
  const float fx = x * d, fz = z * d;
  const float cx = fx * 0.7f - std::floor(fx * 0.7f), cz = fz * 0.7f - std::floor(fz * 0.7f);
  const bool dark = (cx < 0.5f) != (cz < 0.5f);
  const float seam = std::min(std::min(cx, 1.0f - cx), std::min(cz, 1.0f - cz));
  const float blur = std::clamp(d * 0.02f, 0.0f, 1.0f);  // far tiles blend together
  float tile = dark ? 0.08f : 0.38f;
  tile = tile + (0.23f - tile) * blur;
  tile = Mix(Colour{0.6f, 0.6f, 0.6f}, Colour{tile, tile, tile}, SmoothStep(0.0f, 0.03f + blur * 0.1f, seam)).r;
  const Colour floor{tile * 0.92f, tile, tile * 1.05f};
  // Haze toward the horizon.
  return Mix(horizon, floor, SmoothStep(0.0f, 0.35f, -y));
}

}  // namespace

Image DrawMirrorBall(int size) {
  Image image(size, size, 3);
  const float half = static_cast<float>(size) * 0.5f;
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      Colour sum{0.0f, 0.0f, 0.0f};
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const float u = (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSamples) / half - 1.0f;
          const float v = 1.0f - (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSamples) / half;
          // Outside the ball the picture continues with the rim's colour, so
          // filtering at the edge finds no seam.
          float r2 = u * u + v * v;
          float nx = u, ny = v;
          if (r2 > 0.999f) {
            const float k = std::sqrt(0.999f / r2);
            nx *= k;
            ny *= k;
            r2 = 0.999f;
          }
          const float nz = std::sqrt(1.0f - r2);
          // Reflection of the view ray (0, 0, -1) about the normal.
          const Colour c = Environment(2.0f * nz * nx, 2.0f * nz * ny, 2.0f * nz * nz - 1.0f);
          sum.r += c.r;
          sum.g += c.g;
          sum.b += c.b;
        }
      }
      constexpr float kWeight = 1.0f / (kSamples * kSamples);
      std::uint8_t* p = image.At(px, py);
      p[0] = ToByte(sum.r * kWeight);
      p[1] = ToByte(sum.g * kWeight);
      p[2] = ToByte(sum.b * kWeight);
    }
  }
  return image;
}
