// The bytes of an installed face as the Windows programs read them for the
// custom character set: the face of that name and style or nothing, never a
// face the system would draw in its place.
#include "effect/WindowsGlyphSource.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "assets/glyphs/CustomGlyphArt.h"
#include "support/CaseName.h"

namespace {

// Found through the system's font list under Wine, as on Windows.
constexpr const char* kInstalledFace = "DejaVu Sans";

EffectOptions FaceOptions(const char* face, std::int32_t weight, std::int32_t italic) {
  EffectOptions options;
  std::strncpy(options.customFontFace, face, sizeof options.customFontFace - 1);
  options.customFontWeight = weight;
  options.customFontItalic = italic;
  return options;
}

bool IsFontFile(const std::vector<std::uint8_t>& bytes) {
  static const std::uint8_t kTrueType[] = {0, 1, 0, 0};
  return bytes.size() > 12 && (std::memcmp(bytes.data(), kTrueType, 4) == 0 ||
                               std::memcmp(bytes.data(), "OTTO", 4) == 0 || std::memcmp(bytes.data(), "ttcf", 4) == 0);
}

struct FaceCase {
  const char* name;
  const char* face;
  std::int32_t weight;
  std::int32_t italic;
  bool found;
};
DRZ_PRINT_CASE_BY_NAME(FaceCase)

class InstalledFace : public ::testing::TestWithParam<FaceCase> {};

TEST_P(InstalledFace, GivesItsFileOrNothing) {
  const FaceCase& c = GetParam();
  std::vector<std::uint8_t> bytes;
  int faceIndex = -1;
  ASSERT_EQ(WindowsGlyphSource().FaceBytes(FaceOptions(c.face, c.weight, c.italic), bytes, faceIndex), c.found);
  if (!c.found) return;
  EXPECT_TRUE(IsFontFile(bytes));
  EXPECT_GE(faceIndex, 0);
  // The bytes are a font the glyph builder draws the characters with.
  const CustomGlyphArt art = BuildCharacterArt("AB9", bytes, faceIndex);
  EXPECT_TRUE(art.Usable()) << CustomArtErrorText(art.error);
  EXPECT_EQ(art.usableCells.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InstalledFace,
    ::testing::Values(FaceCase{"regular_weight_asked_as_zero", kInstalledFace, 0, 0, true},
                      FaceCase{"bold_italic", kInstalledFace, 700, 1, true},
                      FaceCase{"name_in_other_case", "dejavu sans", 400, 0, true},
                      FaceCase{"face_removed_since_it_was_chosen", "Drizzlet Removed Face", 400, 0, false},
                      FaceCase{"no_face_chosen", "", 0, 0, false},
                      FaceCase{"name_longer_than_any_face", "A Face Name Longer Than Thirty-One Units", 0, 0, false},
                      FaceCase{"name_not_valid_text", "Deja\xff Sans", 0, 0, false}),
    CaseName<FaceCase>);

TEST(InstalledFaceStyles, AreTheFilesOfTheirOwnFaces) {
  std::vector<std::uint8_t> regular, bold;
  int index = 0;
  ASSERT_TRUE(WindowsGlyphSource().FaceBytes(FaceOptions(kInstalledFace, 400, 0), regular, index));
  ASSERT_TRUE(WindowsGlyphSource().FaceBytes(FaceOptions(kInstalledFace, 700, 0), bold, index));
  EXPECT_NE(regular, bold);
}

// A font collection of the installed face's regular and bold files under a
// family name of its own, added for this process only, so that the face is
// found in the collection and nowhere else.
class PrivateCollection {
 public:
  static constexpr const char* kFamily = "Drizzlet Tc";  // as long as the family it replaces

  PrivateCollection() {
    std::vector<std::vector<std::uint8_t>> faces;
    for (const std::int32_t weight : {400, 700}) {
      std::vector<std::uint8_t> bytes;
      int index = 0;
      if (!WindowsGlyphSource().FaceBytes(FaceOptions(kInstalledFace, weight, 0), bytes, index)) return;
      Rename(bytes);
      faces.push_back(std::move(bytes));
    }
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    path_ = std::wstring(folder) + L"drz-collection-" + std::to_wstring(GetCurrentProcessId()) + L".ttc";
    const std::vector<std::uint8_t> collection = Collection(faces);
    HANDLE file = CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    if (file == INVALID_HANDLE_VALUE) return;
    WriteFile(file, collection.data(), static_cast<DWORD>(collection.size()), &written, nullptr);
    CloseHandle(file);
    added_ = written == collection.size() && AddFontResourceExW(path_.c_str(), FR_PRIVATE, nullptr) == 2;
  }
  ~PrivateCollection() {
    if (added_) RemoveFontResourceExW(path_.c_str(), FR_PRIVATE, nullptr);
    if (!path_.empty()) DeleteFileW(path_.c_str());
  }
  PrivateCollection(const PrivateCollection&) = delete;
  PrivateCollection& operator=(const PrivateCollection&) = delete;

  bool Added() const { return added_; }

 private:
  static std::uint32_t Read32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 | b[at + 3];
  }
  static void Write32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
  }
  static std::size_t Tables(const std::vector<std::uint8_t>& face) { return std::size_t{face[4]} << 8 | face[5]; }

  // Writes the new family over the old one in the name table, in its 8-bit
  // and its UTF-16BE records alike.
  static void Rename(std::vector<std::uint8_t>& face) {
    for (std::size_t table = 0; table < Tables(face); ++table) {
      const std::size_t record = 12 + 16 * table;
      if (std::memcmp(&face[record], "name", 4) != 0) continue;
      const std::size_t start = Read32(face, record + 8), end = start + Read32(face, record + 12);
      const std::string from = kInstalledFace, to = kFamily;
      for (const std::size_t unit : {std::size_t{1}, std::size_t{2}}) {
        for (std::size_t at = start; at + from.size() * unit <= end; ++at) {
          bool same = true;
          for (std::size_t c = 0; c < from.size() && same; ++c)
            same = face[at + c * unit + unit - 1] == static_cast<std::uint8_t>(from[c]) &&
                   (unit == 1 || face[at + c * 2] == 0);
          if (!same) continue;
          for (std::size_t c = 0; c < to.size(); ++c) face[at + c * unit + unit - 1] = static_cast<std::uint8_t>(to[c]);
        }
      }
    }
  }

  // The faces' directories after the collection header, then every table,
  // each directory pointing at its tables' new places.
  static std::vector<std::uint8_t> Collection(const std::vector<std::vector<std::uint8_t>>& faces) {
    std::vector<std::uint8_t> out(12 + 4 * faces.size(), 0);
    std::memcpy(out.data(), "ttcf", 4);
    Write32(out, 4, 0x00010000);
    Write32(out, 8, static_cast<std::uint32_t>(faces.size()));
    std::vector<std::size_t> directories;
    for (std::size_t f = 0; f < faces.size(); ++f) {
      Write32(out, 12 + 4 * f, static_cast<std::uint32_t>(out.size()));
      directories.push_back(out.size());
      out.insert(out.end(), faces[f].begin(),
                 faces[f].begin() + static_cast<std::ptrdiff_t>(12 + 16 * Tables(faces[f])));
    }
    for (std::size_t f = 0; f < faces.size(); ++f) {
      for (std::size_t table = 0; table < Tables(faces[f]); ++table) {
        const std::size_t record = 12 + 16 * table;
        const std::size_t from = Read32(faces[f], record + 8), length = Read32(faces[f], record + 12);
        while (out.size() % 4 != 0) out.push_back(0);
        Write32(out, directories[f] + record + 8, static_cast<std::uint32_t>(out.size()));
        out.insert(out.end(), faces[f].begin() + static_cast<std::ptrdiff_t>(from),
                   faces[f].begin() + static_cast<std::ptrdiff_t>(from + length));
      }
    }
    return out;
  }

  std::wstring path_;
  bool added_ = false;
};

TEST(InstalledFaceInACollection, IsTheWholeCollectionAndTheFacesNumber) {
  const PrivateCollection collection;
  ASSERT_TRUE(collection.Added());
  std::vector<CustomGlyphArt> arts;
  for (const auto& [weight, expectedIndex] : {std::pair{400, 0}, std::pair{700, 1}}) {
    std::vector<std::uint8_t> bytes;
    int faceIndex = -1;
    ASSERT_TRUE(WindowsGlyphSource().FaceBytes(FaceOptions(PrivateCollection::kFamily, weight, 0), bytes, faceIndex)) << weight;
    ASSERT_GT(bytes.size(), 4u);
    EXPECT_EQ(std::memcmp(bytes.data(), "ttcf", 4), 0) << weight;
    EXPECT_EQ(faceIndex, expectedIndex) << weight;
    arts.push_back(BuildCharacterArt("AB9", bytes, faceIndex));
    EXPECT_TRUE(arts.back().Usable()) << weight;
  }
  // The builder drew each face of the collection, not the first one twice.
  EXPECT_NE(arts[0].atlas.pixels, arts[1].atlas.pixels);
}

}  // namespace
