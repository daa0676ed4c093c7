/*
 * Opens a face with FreeType and turns single characters into flattened polygons. A failed
 * constructor leaves the face handle null, which the queries and Shape test for. Shape sizes the
 * face, loads the glyph and lets FT_Outline_Decompose drive four callbacks that fill one
 * Flattener; Tidy then thins the contours before their turning sense is settled. Shape is const
 * yet resizes the shared face and overwrites its glyph slot, so calls on one object must not
 * overlap.
 */
#include "FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <limits>

struct FontFace::Handles {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::vector<std::uint8_t> bytes;  // what a face from memory reads until it is done
  Handles() {
    if (FT_Init_FreeType(&library) != 0) library = nullptr;
  }
  // The face goes before the library that made it. The bytes are destroyed only after this body,
  // so they still back the face during FT_Done_Face.
  ~Handles() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

FontFace::FontFace(const std::string& path, int faceIndex) : handles_(std::make_unique<Handles>()), path_(path) {
  if (!handles_->library || faceIndex < 0) return;
  if (FT_New_Face(handles_->library, path.c_str(), faceIndex, &handles_->face) != 0) handles_->face = nullptr;
}

FontFace::FontFace(std::vector<std::uint8_t> bytes, int faceIndex) : handles_(std::make_unique<Handles>()) {
  // FreeType reads a memory face in place, so the bytes move to their lasting home before the face
  // is opened on them.
  handles_->bytes = std::move(bytes);
  const std::vector<std::uint8_t>& held = handles_->bytes;
  if (!handles_->library || faceIndex < 0 || held.empty() ||
      held.size() > static_cast<std::size_t>(std::numeric_limits<FT_Long>::max()))
    return;
  if (FT_New_Memory_Face(handles_->library, held.data(), static_cast<FT_Long>(held.size()), faceIndex,
                         &handles_->face) != 0)
    handles_->face = nullptr;
}

FontFace::~FontFace() = default;

bool FontFace::IsOpen() const { return handles_->face != nullptr; }

bool FontFace::IsScalable() const { return IsOpen() && FT_IS_SCALABLE(handles_->face); }

bool FontFace::HasGlyph(char32_t code) const {
  return IsOpen() && FT_Get_Char_Index(handles_->face, static_cast<FT_ULong>(code)) != 0;
}

namespace {

// Collects the decomposed outline as polygons, subdividing curves finely
// enough for the tolerance. Coordinates arrive in 26.6 fixed point.
struct Flattener {
  GlyphShape shape;
  Point2 pen;
  float tolerance = 0.1f;

  static Point2 ToPoint(const FT_Vector* v) {
    return Point2{static_cast<float>(v->x) / 64.0f, static_cast<float>(v->y) / 64.0f};
  }
  // Adds to the newest contour, so MoveTo must have opened one. A point within 1e-4 of the last on
  // both axes is skipped, and the pen stays on the one kept.
  void Emit(Point2 p) {
    Contour& c = shape.contours.back();
    if (!c.points.empty()) {
      const Point2 last = c.points.back();
      if (std::fabs(last.x - p.x) < 1e-4f && std::fabs(last.y - p.y) < 1e-4f) return;
    }
    c.points.push_back(p);
    pen = p;
  }
  // Segments for a curve whose control polygon has length `span`: the error of
  // a chord falls with the square of the step.
  int Steps(float span) const {
    // A span of 20 pixels at a tolerance of 0.1 gives sqrt(20 / 0.8) = 5 segments. A zero span is
    // raised to 1 so that the end point is still emitted.
    const int n = static_cast<int>(std::ceil(std::sqrt(span / (8.0f * tolerance))));
    return std::clamp(n, 1, 64);
  }
};

float Distance(Point2 a, Point2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

int MoveTo(const FT_Vector* to, void* user) {
  auto* f = static_cast<Flattener*>(user);
  f->shape.contours.emplace_back();
  f->Emit(Flattener::ToPoint(to));
  return 0;
}

int LineTo(const FT_Vector* to, void* user) {
  static_cast<Flattener*>(user)->Emit(Flattener::ToPoint(to));
  return 0;
}

int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  auto* f = static_cast<Flattener*>(user);
  const Point2 p0 = f->pen, p1 = Flattener::ToPoint(control), p2 = Flattener::ToPoint(to);
  const int n = f->Steps(Distance(p0, p1) + Distance(p1, p2));
  // Starts at 1 because p0 is already in the contour; at i = n the weights are 0, 0 and 1, so the
  // curve ends on p2.
  for (int i = 1; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n), u = 1.0f - t;
    f->Emit(Point2{u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y});
  }
  return 0;
}

int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  auto* f = static_cast<Flattener*>(user);
  const Point2 p0 = f->pen, p1 = Flattener::ToPoint(c1), p2 = Flattener::ToPoint(c2), p3 = Flattener::ToPoint(to);
  const int n = f->Steps(Distance(p0, p1) + Distance(p1, p2) + Distance(p2, p3));
  for (int i = 1; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n), u = 1.0f - t;
    const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    f->Emit(Point2{a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
  }
  return 0;
}

// Drops the closing point that repeats the first and points that lie on the
// line through their neighbours.
void Tidy(GlyphShape& shape) {
  std::vector<Contour> kept;
  for (Contour& c : shape.contours) {
    auto& p = c.points;
    if (p.size() > 1 && Distance(p.front(), p.back()) < 1e-4f) p.pop_back();
    bool changed = true;
    while (changed && p.size() >= 3) {
      changed = false;
      for (std::size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
        const Point2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c2 = p[(i + 1) % p.size()];
        const float cross = (b.x - a.x) * (c2.y - a.y) - (b.y - a.y) * (c2.x - a.x);
        const float len = Distance(a, c2);
        // cross / len is the distance of b from the line a-c2. With a = (0, 0), b = (5, 0.0005)
        // and c2 = (10, 0), |cross| is 0.005, within the limit of 0.01, so b goes. The point that
        // slides into slot i is then passed over, hence the repeated passes.
        if (std::fabs(cross) <= 1e-3f * std::max(len, 1e-3f) || Distance(a, b) < 1e-3f) {
          p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
          changed = true;
        }
      }
    }
    if (p.size() >= 3 && std::fabs(SignedArea2(c)) > 1e-3f) kept.push_back(std::move(c));
  }
  shape.contours = std::move(kept);
}

}  // namespace

GlyphShape FontFace::Shape(char32_t code, const FontOutlineOptions& options) const {
  if (!IsOpen()) return {};
  FT_Face face = handles_->face;
  const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
  // Index 0 is the font's missing-glyph picture, which would otherwise be returned for unknown
  // characters.
  if (index == 0) return {};
  // At 72 dpi a point is a pixel, so the 26.6 size is pixels times 64: 64 pixels become 4096.
  if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(options.emPixels * 64.0f)), 72, 72) != 0) return {};
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return {};
  FT_Outline& outline = face->glyph->outline;
  if (options.embolden > 0.0f) {
    const auto strength = static_cast<FT_Pos>(std::lround(options.embolden * 64.0f));
    FT_Outline_EmboldenXY(&outline, strength, strength);
    // Emboldening grows the outline towards the upper right; move it back so
    // that it grows evenly on every side.
    FT_Outline_Translate(&outline, -strength / 2, -strength / 2);
  }
  // TrueType outlines fill clockwise contours, PostScript ones counter-clockwise. Reversing every
  // contour of the first kind, holes included, gives both the same sense.
  const bool clockwiseFill = FT_Outline_Get_Orientation(&outline) == FT_ORIENTATION_TRUETYPE;

  FT_Outline_Funcs funcs{};
  funcs.move_to = MoveTo;
  funcs.line_to = LineTo;
  funcs.conic_to = ConicTo;
  funcs.cubic_to = CubicTo;
  Flattener flattener;
  flattener.tolerance = options.tolerance;
  if (FT_Outline_Decompose(&outline, &funcs, &flattener) != 0) return {};
  Tidy(flattener.shape);
  if (clockwiseFill)
    for (Contour& c : flattener.shape.contours) std::reverse(c.points.begin(), c.points.end());
  return flattener.shape;
}
