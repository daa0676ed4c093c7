#include "effect/MessageArt.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "assets/FontAtlasTable.h"
#include "assets/glyphs/FontFace.h"
#include "assets/glyphs/MessageFontStyle.h"

namespace {

// C0 and C1 controls and DEL: nothing to draw, whatever a font holds for them.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The system faces opened while the art is built, each once; a face that
// cannot be read or has no outlines stays listed without a face.
class FallbackFaces {
 public:
  explicit FallbackFaces(const MessageSystem& system) : system_(system) {}

  // A face that has the character, or null.
  const FontFace* FaceWith(char32_t c) {
    for (const Opened& opened : opened_) {
      if (opened.face && opened.face->HasGlyph(c)) return opened.face.get();
    }
    int tried = 0;
    for (const std::string& name : system_.FacesFor(c)) {
      if (tried == kMaxFacesPerCharacter) break;
      if (IsOpened(name)) continue;
      ++tried;
      const FontFace* face = Open(name);
      if (face && face->HasGlyph(c)) return face;
    }
    return nullptr;
  }

 private:
  struct Opened {
    std::string name;
    std::unique_ptr<FontFace> face;  // null: unreadable or not scalable
  };

  bool IsOpened(const std::string& name) const {
    return std::any_of(opened_.begin(), opened_.end(), [&](const Opened& o) { return o.name == name; });
  }

  const FontFace* Open(const std::string& name) {
    std::vector<std::uint8_t> bytes;
    int faceIndex = 0;
    std::unique_ptr<FontFace> face;
    if (system_.FaceBytes(name, bytes, faceIndex)) {
      face = std::make_unique<FontFace>(std::move(bytes), faceIndex);
      if (!face->IsOpen() || !face->IsScalable()) face.reset();
    }
    opened_.push_back({name, std::move(face)});
    return opened_.back().face.get();
  }

  const MessageSystem& system_;
  std::vector<Opened> opened_;
};

// Gives each character of the lines its glyph, gathering the cells the
// extra atlases are to hold.
class GlyphPlacer {
 public:
  explicit GlyphPlacer(const MessageSystem& system) : faces_(system) {}

  MessageGlyph GlyphOf(char32_t c) {
    const int builtIn = FontCellOfCharacter(c);
    if (builtIn >= 0) return {kBuiltInMessageAtlas, builtIn};
    if (IsControl(c)) return {};
    const auto known = placed_.find(c);
    if (known != placed_.end()) return known->second;
    MessageGlyph glyph;
    if (const FontFace* face = faces_.FaceWith(c)) {
      const auto n = static_cast<std::int32_t>(cells_.size());
      cells_.push_back(AtlasCell{face, c, false});
      glyph = {n / kAtlasCells, n % kAtlasCells};
    }
    placed_[c] = glyph;
    return glyph;
  }

  // The extra atlases, while the faces are still open.
  std::vector<Image> DrawAtlases() const {
    std::vector<Image> atlases;
    for (std::size_t first = 0; first < cells_.size(); first += kAtlasCells) {
      const std::size_t end = std::min(cells_.size(), first + kAtlasCells);
      const std::vector<AtlasCell> page(cells_.begin() + static_cast<std::ptrdiff_t>(first),
                                        cells_.begin() + static_cast<std::ptrdiff_t>(end));
      atlases.push_back(DrawAtlas(PlaceAtlas(page, MessageFontStyle(), MessageFontMetrics())));
    }
    return atlases;
  }

 private:
  FallbackFaces faces_;
  std::vector<AtlasCell> cells_;
  std::map<char32_t, MessageGlyph> placed_;
};

}  // namespace

MessageArt BuildMessageArt(std::string_view line1, std::string_view line2, const MessageSystem& system) {
  GlyphPlacer placer(system);
  MessageArt art;
  const std::string_view stored[kMessageLines] = {line1, line2};
  for (int k = 0; k < kMessageLines; ++k) {
    for (char32_t c : system.Characters(stored[k])) art.lines[static_cast<std::size_t>(k)].push_back(placer.GlyphOf(c));
  }
  art.atlases = placer.DrawAtlases();
  return art;
}
