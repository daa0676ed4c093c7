/*
 * Draws a contact sheet of the textures and, for each asset that has meshes, a sheet of sample
 * meshes, and writes them as PNG files. The font and the reflection map are checked first, since
 * the labels and the mirrored meshes need them. A mesh passes through a small renderer: its points
 * and normals are turned, scaled onto a square tile, filled triangle by triangle against a depth
 * buffer and coloured by a lamp or by the map. Work stops at the first failure, and pictures
 * already written stay on disk.
 */
#include "AssetPreviews.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "assets/glyphs/FontFace.h"
#include "FontFiles.h"
#include "PngFile.h"
#include "assets/glyphs/Rasterise.h"

namespace {

constexpr int kGap = 16;
constexpr int kLabelHeight = 22;
constexpr int kTile = 176;  // mesh picture size
constexpr int kMeshesPerSet = 8;
constexpr float kGlyphGreen[3] = {0.45f, 1.0f, 0.55f};

// Writes a label in grey at (x, y) = top left, y downward.
void Label(Image& sheet, const FontFace& font, const std::string& text, int x, int y) {
  FontOutlineOptions options;
  options.emPixels = 15.0f;
  GreyField field(sheet.width, sheet.height);
  float pen = static_cast<float>(x);
  // Glyph outlines have y upward while sheet rows count down, so the baseline is measured from the
  // bottom; this puts it 16 pixels below the label's top edge.
  const float baseline = static_cast<float>(sheet.height - y - 16);
  for (char c : text) {
    GlyphShape g = font.Shape(static_cast<unsigned char>(c), options);
    RasteriseShape(Transformed(g, 1.0f, pen, 1.0f, baseline), field);
    pen += 9.0f;  // the monospaced advance at this size
  }
  for (int py = std::max(0, y); py < std::min(sheet.height, y + kLabelHeight); ++py)
    for (int px = x; px < std::min(sheet.width, static_cast<int>(pen) + 2); ++px) {
      const std::uint8_t v = ToByte(field.At(px, py) * 0.8f);
      std::uint8_t* p = sheet.At(px, py);
      // Keeping the brighter value leaves the sheet's background intact around the letters, where
      // the field is zero.
      p[0] = std::max(p[0], v);
      p[1] = std::max(p[1], v);
      p[2] = std::max(p[2], v);
    }
}

// Copies a texture onto the sheet as the program shows it over black:
// colour times alpha for RGBA, the colour itself for RGB. `zoom` repeats
// pixels.
void Paste(Image& sheet, const Image& picture, int left, int top, int zoom) {
  // Nothing is clipped, so the zoomed picture must fit on the sheet. It needs at least three
  // channels. The product rounds down: colour 200 at alpha 128 gives 200 * 128 / 255 = 100.
  for (int y = 0; y < picture.height * zoom; ++y)
    for (int x = 0; x < picture.width * zoom; ++x) {
      const std::uint8_t* s = picture.At(x / zoom, y / zoom);
      std::uint8_t* d = sheet.At(left + x, top + y);
      for (int k = 0; k < 3; ++k) d[k] = picture.channels == 4 ? static_cast<std::uint8_t>(s[k] * s[3] / 255) : s[k];
    }
}

// Returns the first asset of that name, or null. The pointer leads into the caller's vector and
// holds only while that vector is unchanged.
const GeneratedAsset* Find(const std::vector<GeneratedAsset>& assets, const std::string& name) {
  for (const GeneratedAsset& a : assets)
    if (a.resourceName == name) return &a;
  return nullptr;
}

bool WriteContactSheet(const std::vector<GeneratedAsset>& assets, const FontFace& font, const std::string& path) {
  struct Place {
    const char* name;
    int x, y, zoom;
  };
  // Columns are 528 pixels apart and rows 550, the label strip included. The third column of the
  // second row is split into four smaller slots, whose second column starts 256 + 16 pixels
  // further right.
  const int cell = 512 + kGap;
  const int row = 512 + kLabelHeight + kGap;
  const Place places[] = {
      {"COURIER", 0, 0, 1},
      {"MATRIX", cell, 0, 1},
      {"MCODE", 2 * cell, 0, 1},
      {"VELDRA", 0, row, 1},
      {"INVADERS", cell, row, 1},
      {"F", 2 * cell, row, 1},
      {"BAR", 2 * cell + 256 + kGap, row, 1},
      {"LOGO", 2 * cell, row + 256 + kLabelHeight + kGap, 1},
      {"SPARK", 2 * cell + 256 + kGap, row + 256 + kLabelHeight + kGap, 4},
  };
  Image sheet(3 * cell + kGap, 2 * row + kGap, 3);
  for (std::uint8_t& b : sheet.pixels) b = 24;
  for (const Place& p : places) {
    // A missing texture ends the work before anything is written, so the sheet is never saved with
    // a hole in it.
    const GeneratedAsset* asset = Find(assets, p.name);
    if (!asset) return false;
    const Image& pic = asset->picture;
    const int left = p.x + kGap, top = p.y + kGap + kLabelHeight;
    for (int y = 0; y < pic.height * p.zoom; ++y)
      for (int x = 0; x < pic.width * p.zoom; ++x) std::fill_n(sheet.At(left + x, top + y), 3, std::uint8_t{0});
    Paste(sheet, pic, left, top, p.zoom);
    Label(sheet, font,
          std::string(p.name) + " " + std::to_string(pic.width) + "x" + std::to_string(pic.height) + "x" +
              std::to_string(pic.channels),
          left, p.y + kGap);
  }
  return WritePng(path, sheet);
}

struct V3 {
  float x, y, z;
};

// Turns a mesh point to the picture's view: a yaw about y, then a pitch about x.
V3 Turn(const float* p, float yaw, float pitch) {
  // Both steps are pure rotations, so lengths are kept and the same function serves positions and
  // unit normals. Positive angles swing the front (+z) toward +x and then tip it down, which
  // brings the top into view.
  const float cy = std::cos(yaw), sy = std::sin(yaw), cp = std::cos(pitch), sp = std::sin(pitch);
  const float x = cy * p[0] + sy * p[2], z = -sy * p[0] + cy * p[2];
  return V3{x, cp * p[1] - sp * z, sp * p[1] + cp * z};
}

// The sphere-map colour for an eye-space normal, seen along -z, as OpenGL
// generates the coordinates.
void SphereMapColour(const Image& map, V3 n, float out[3]) {
  // This is the view ray (0, 0, -1) reflected about n, which must have unit length. For n = (0.6,
  // 0, 0.8), rx = 0.96, rz = 0.28 and m = 3.2, so s = 0.8; a normal straight at the viewer gives
  // the centre, 0.5.
  const float rx = 2.0f * n.z * n.x, ry = 2.0f * n.z * n.y, rz = 2.0f * n.z * n.z - 1.0f;
  const float m = 2.0f * std::sqrt(rx * rx + ry * ry + (rz + 1.0f) * (rz + 1.0f));
  // A normal at right angles to the view has n.z = 0, which makes m zero; the centre of the map
  // stands in for the undefined quotient.
  const float s = m > 0.0f ? rx / m + 0.5f : 0.5f, t = m > 0.0f ? ry / m + 0.5f : 0.5f;
  const int px = std::clamp(static_cast<int>(s * static_cast<float>(map.width)), 0, map.width - 1);
  // Row 0 is the top of the map while t grows upward, hence 1 - t. The clamp catches a coordinate
  // of exactly 1, which would index one past the last row.
  const int py = std::clamp(static_cast<int>((1.0f - t) * static_cast<float>(map.height)), 0, map.height - 1);
  for (int k = 0; k < 3; ++k) out[k] = static_cast<float>(map.At(px, py)[k]) / 255.0f;
}

// Draws one mesh into a tile of the picture, filled triangles with a depth
// buffer, lit (mirror = false) or mirror-mapped.
void DrawMesh(Image& out, int left, int top, const MeshData& mesh, const Image& map, bool mirror) {
  const float yaw = 0.35f, pitch = 0.2f;
  const MeshBounds b = BoundsOf(mesh);
  // The longest side of the unturned box is scaled to 80 percent of the tile, which leaves room
  // for the turned mesh. The mesh origin, not the middle of the box, lands on the tile's centre.
  const float extent = std::max({b.max[0] - b.min[0], b.max[1] - b.min[1], b.max[2] - b.min[2]});
  const float scale = static_cast<float>(kTile) * 0.8f / extent;
  // Larger z is nearer the viewer, so the buffer starts at the lowest float and any real depth
  // beats it. Depths stay in mesh units because they are only compared with each other.
  std::vector<float> depth(static_cast<std::size_t>(kTile * kTile), -std::numeric_limits<float>::max());
  std::vector<V3> screen, normal;
  for (const MeshVertex& v : mesh.vertices) {
    const V3 p = Turn(v.position, yaw, pitch);
    screen.push_back(V3{kTile * 0.5f + p.x * scale, kTile * 0.5f - p.y * scale, p.z});
    normal.push_back(Turn(v.normal, yaw, pitch));
  }
  const V3 light{-0.4f, 0.5f, 0.77f};
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const std::uint32_t i0 = mesh.indices[t], i1 = mesh.indices[t + 1], i2 = mesh.indices[t + 2];
    const V3 a = screen[i0], c1 = screen[i1], c2 = screen[i2];
    // Screen y runs down, so a front face turns clockwise here.
    const float area = (c1.x - a.x) * (c2.y - a.y) - (c1.y - a.y) * (c2.x - a.x);
    // Besides back faces this drops triangles of zero area, so the divisions by area below are
    // defined. A front face such as (0,10), (10,10), (0,0) has area -100 and is kept.
    if (area >= 0.0f) continue;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, c1.x, c2.x}))));
    const int x1 = std::min(kTile - 1, static_cast<int>(std::ceil(std::max({a.x, c1.x, c2.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, c1.y, c2.y}))));
    const int y1 = std::min(kTile - 1, static_cast<int>(std::ceil(std::max({a.y, c1.y, c2.y}))));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
        // The weights are signed part areas over the whole area; inside the triangle both are
        // negative, so the quotients are positive. For the triangle (0,10), (10,10), (0,0), the
        // pixel centre (2.5, 7.5) gets 0.5, 0.25 and 0.25.
        const float w0 = ((c1.x - px) * (c2.y - py) - (c1.y - py) * (c2.x - px)) / area;
        const float w1 = ((c2.x - px) * (a.y - py) - (c2.y - py) * (a.x - px)) / area;
        const float w2 = 1.0f - w0 - w1;
        if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
        const float z = w0 * a.z + w1 * c1.z + w2 * c2.z;
        float& d = depth[static_cast<std::size_t>(y * kTile + x)];
        // Equal depth keeps the pixel drawn first, so triangles that share an edge do not
        // overwrite each other there.
        if (z <= d) continue;
        d = z;
        V3 n{w0 * normal[i0].x + w1 * normal[i1].x + w2 * normal[i2].x,
             w0 * normal[i0].y + w1 * normal[i1].y + w2 * normal[i2].y,
             w0 * normal[i0].z + w1 * normal[i1].z + w2 * normal[i2].z};
        // A blend of unit normals that differ is shorter than one, so it is scaled back before the
        // lighting and the map lookup, which both expect unit length.
        const float len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        n = V3{n.x / len, n.y / len, n.z / len};
        float colour[3];
        if (mirror) {
          SphereMapColour(map, n, colour);
        } else {
          // Surfaces turned away from the lamp keep a quarter of full brightness, so their shape
          // still shows.
          const float lit = 0.25f + 0.75f * std::max(0.0f, n.x * light.x + n.y * light.y + n.z * light.z);
          colour[0] = colour[1] = colour[2] = lit;
        }
        std::uint8_t* p = out.At(left + x, top + y);
        for (int k = 0; k < 3; ++k) p[k] = ToByte(colour[k] * kGlyphGreen[k]);
      }
  }
}

bool WriteMeshSheet(const GeneratedAsset& set, const Image& map, const FontFace& font, const std::string& path) {
  // The set must not be empty, because count divides below. Samples are spread evenly: 40 meshes
  // give a step of 5 and indices 0 to 35, 38 give a step of 4 and indices 0 to 28.
  const int count = std::min(kMeshesPerSet, static_cast<int>(set.meshes.size()));
  const int step = std::max(1, static_cast<int>(set.meshes.size()) / count);
  Image sheet(count * (kTile + kGap) + kGap, 2 * (kTile + kGap) + kLabelHeight + kGap, 3);
  for (std::uint8_t& b : sheet.pixels) b = 0;
  for (int i = 0; i < count; ++i) {
    const MeshData& mesh = set.meshes[static_cast<std::size_t>(i * step)];
    const int left = kGap + i * (kTile + kGap);
    Label(sheet, font, mesh.name, left, kGap / 2);
    DrawMesh(sheet, left, kLabelHeight + kGap, mesh, map, false);
    DrawMesh(sheet, left, kLabelHeight + 2 * kGap + kTile, mesh, map, true);
  }
  return WritePng(path, sheet);
}

}  // namespace

bool WriteAssetPreviews(const std::vector<GeneratedAsset>& assets, const std::string& dir) {
  const FontFace font(kOverlayFont);
  const GeneratedAsset* map = Find(assets, "BAR");
  if (!font.IsOpen() || !map || !WriteContactSheet(assets, font, dir + "/textures.png")) return false;
  // Assets without meshes are passed over, which also keeps the count in WriteMeshSheet above
  // zero. The file name takes the resource name up to its first dot, or all of it when there is
  // none.
  for (const GeneratedAsset& asset : assets)
    if (!asset.meshes.empty() &&
        !WriteMeshSheet(asset, map->picture, font,
                        dir + "/meshes-" + asset.resourceName.substr(0, asset.resourceName.find('.')) + ".png"))
      return false;
  return true;
}
