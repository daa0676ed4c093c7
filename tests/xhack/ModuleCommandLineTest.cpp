// The Linux program's command line: what each flag sets, and the one line a
// bad value gets, which names the flag and what it takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effect/CharacterSets.h"
#include "support/CaseName.h"
#include "xhack/ModuleCommandLine.h"
#include "xhack/WindowGeometry.h"

namespace {

// Checks how a list of flags becomes a ModuleCommandLine by running tables of rows through
// ParseModuleCommandLine. The rows go through Parse, which returns an empty string on success or
// the one error line, while the settings land in the object passed by reference. Problems the
// program can live with, such as a message too long or a malformed saver window, return an empty
// string and add to the object's warnings instead. Colour names are also no error: they wait in
// namedColors for the display to look up. The geometry tests go one step further and turn the
// parsed text into a place on a screen of fixed size.
std::string Parse(std::vector<const char*> args, ModuleCommandLine& line, const char* saverWindow = nullptr) {
  return ParseModuleCommandLine(args, saverWindow, line);
}

// The check is a plain function pointer, so a row's lambda must not capture; it can use only its
// argument and names at namespace scope.
struct GoodCase {
  const char* name;
  std::vector<const char*> args;
  bool (*holds)(const ModuleCommandLine&);
};
DRZ_PRINT_CASE_BY_NAME(GoodCase)

const std::string kLongestMessage(259, 'm');

// These rows must stay below kLongestMessage: objects at namespace scope are initialized in order
// of definition, and one row stores that string's c_str(). The pointer stays valid because the
// string is constant and lives as long as the table.
const GoodCase kGoodCases[] = {
    {"defaults",
     {},
     [](const ModuleCommandLine& l) {
       // The floats can be compared exactly because each is expected to hold the very value of its
       // literal, with no arithmetic in between.
       return l.effect.density == 10000 && l.effect.fallSpeed == 1.0f && l.effect.zoomSpeed == 10.0f &&
              l.effect.glyph3DMode == Glyph3DEnabled && l.effect.sparks == 1 && l.effect.hallucinogenic == 0 &&
              l.run.frameRate == 30 && l.run.showFrameRate == 0 && l.run.showDateTime == 0 && l.run.seed == 0 &&
              l.target == DrawTarget::OwnWindow && !l.help;
     }},
    {"density at both ends",
     {"-density", "0", "-density", "30000"},
     [](const ModuleCommandLine& l) { return l.effect.density == 30000; }},
    {"two dashes as XScreenSaver writes them",
     {"--density", "123", "--fps"},
     [](const ModuleCommandLine& l) { return l.effect.density == 123 && l.run.showFrameRate == 1; }},
    {"fall speed zero runs as the slowest",
     {"-fall-speed", "0"},
     [](const ModuleCommandLine& l) { return l.effect.fallSpeed == 0.1f; }},
    {"negative zoom speed",
     {"-zoom-speed", "-100"},
     [](const ModuleCommandLine& l) { return l.effect.zoomSpeed == -100.0f; }},
    {"charset by the page's words",
     {"-charset", "alpha-numeric"},
     [](const ModuleCommandLine& l) { return l.effect.characterSet == CharsetAlphaNumeric; }},
    {"charset invaders",
     {"-charset", "invaders"},
     [](const ModuleCommandLine& l) { return l.effect.characterSet == CharsetInvaders; }},
    {"custom characters in a font",
     {"-charset", "custom", "-characters", "ⲀⲂⲄ0123", "-font", "DejaVu Sans:bold", "-font-weight", "700", "-italic"},
     [](const ModuleCommandLine& l) {
       // The font name is expected whole, with ":bold" still in it; the weight of 700 and the
       // italic switch go to fields of their own. Building a std::string makes each comparison one
       // of contents, not of addresses.
       return l.effect.characterSet == CharsetCustom && l.effect.customSource == CustomFromCharacters &&
              std::string(l.effect.customCharacters) == "ⲀⲂⲄ0123" &&
              std::string(l.effect.customFontFace) == "DejaVu Sans:bold" && l.effect.customFontWeight == 700 &&
              l.effect.customFontItalic == 1;
     }},
    {"custom glyphs from a picture",
     {"-charset", "custom", "-glyphs-from", "picture", "-glyph-picture", "/home/ana/glyphs.png"},
     [](const ModuleCommandLine& l) {
       // The character set is custom here as it is for typed characters; customSource is what
       // tells the two apart.
       return l.effect.characterSet == CharsetCustom && l.effect.customSource == CustomFromPicture &&
              std::string(l.effect.customPicture) == "/home/ana/glyphs.png";
     }},
    {"3d mirror", {"-3d", "mirror"}, [](const ModuleCommandLine& l) { return l.effect.glyph3DMode == Glyph3DMirrory; }},
    {"3d by the page's word",
     {"-3d", "disable"},
     [](const ModuleCommandLine& l) { return l.effect.glyph3DMode == Glyph3DDisable; }},
    {"switches off and on",
     {"-no-sparks", "-no-background-noise", "-hallucinogenic", "-glyph-rotation"},
     [](const ModuleCommandLine& l) {
       // The defaults row has sparks at 1 and hallucinogenic at 0, so those two flags must really
       // change a value for this row to pass. It does not check the defaults of backgroundNoise
       // and glyphRotation.
       return l.effect.sparks == 0 && l.effect.backgroundNoise == 0 && l.effect.hallucinogenic == 1 &&
              l.effect.glyphRotation == 1;
     }},
    {"one colour",
     {"-base-color", "#0000ff"},
     [](const ModuleCommandLine& l) { return l.effect.baseColor == 0x00FF0000u; }},
    {"four colours",
     {"-colors", "#010203, #040506 #070809,#0a0b0c"},
     [](const ModuleCommandLine& l) {
       // Colours are held with red in the lowest byte, so #010203 becomes 0x030201. The argument
       // mixes a comma with a blank, a blank alone and a comma alone, and each must separate two
       // colours.
       return l.effect.baseColor == 0x030201u && l.effect.highlightColor == 0x060504u &&
              l.effect.backgroundColor == 0x090807u && l.effect.noiseColor == 0x0c0b0au;
     }},
    {"message of 259 bytes",
     {"-message1", kLongestMessage.c_str()},
     [](const ModuleCommandLine& l) { return std::string(l.effect.messageLine1).size() == 259; }},
    {"message lines",
     {"-message1", "Wake up", "-message2", ""},
     [](const ModuleCommandLine& l) {
       // An empty argument is a value, not a missing one: -message2 "" parses without error and
       // leaves the line empty.
       return std::string(l.effect.messageLine1) == "Wake up" && std::string(l.effect.messageLine2).empty();
     }},
    {"uncapped frame rate, a seed and the clock",
     {"-frame-rate", "0", "-seed", "42", "-clock"},
     [](const ModuleCommandLine& l) { return l.run.frameRate == 0 && l.run.seed == 42 && l.run.showDateTime == 1; }},
    {"root", {"-root"}, [](const ModuleCommandLine& l) { return l.target == DrawTarget::Root; }},
    {"window id in hexadecimal",
     {"-window-id", "0x2a00005"},
     [](const ModuleCommandLine& l) { return l.target == DrawTarget::GivenWindow && l.windowId == 0x2a00005ul; }},
    {"window id in decimal",
     {"-root", "-window-id", "4242"},
     [](const ModuleCommandLine& l) { return l.target == DrawTarget::GivenWindow && l.windowId == 4242ul; }},
    {"help", {"-help"}, [](const ModuleCommandLine& l) { return l.help; }},
};

class GoodCommandLines : public ::testing::TestWithParam<GoodCase> {};

// Both checks are EXPECT, so the row's own check runs even when parsing returned an error. It
// yields a single bool, so a failure names the row but not the field that differs.
TEST_P(GoodCommandLines, SetWhatTheFlagsSay) {
  const GoodCase& c = GetParam();
  ModuleCommandLine line;
  EXPECT_EQ(Parse(c.args, line), "");
  EXPECT_TRUE(c.holds(line));
}
// GoogleTest takes only letters, digits and underscores in these names and refuses duplicates. The
// row names contain blanks, so they rely on CaseName, and two rows must not share a name.
INSTANTIATE_TEST_SUITE_P(Flags, GoodCommandLines, ::testing::ValuesIn(kGoodCases), CaseName<GoodCase>);

// The message takes one of several forms: a bad value is quoted and followed by what the flag
// takes, a flag at the end of the line "needs a value", and an unknown flag points to -help. The
// -window-id message does not quote the value. A value may start with a dash: in "-density -1" the
// -1 is read as the value and fails on its range, not as an unknown flag.
struct BadCase {
  const char* name;
  std::vector<const char*> args;
  const char* message;  // the whole line
};
DRZ_PRINT_CASE_BY_NAME(BadCase)

const BadCase kBadCases[] = {
    {"density above", {"-density", "30001"}, "drizzlet: -density: '30001' is not a whole number from 0 to 30000"},
    {"density below", {"-density", "-1"}, "drizzlet: -density: '-1' is not a whole number from 0 to 30000"},
    {"density not whole", {"-density", "12.5"}, "drizzlet: -density: '12.5' is not a whole number from 0 to 30000"},
    {"density missing", {"-density"}, "drizzlet: -density needs a value: a whole number from 0 to 30000"},
    {"fall speed above", {"-fall-speed", "10.5"}, "drizzlet: -fall-speed: '10.5' is not a number from 0.0 to 10.0"},
    {"fall speed not a number",
     {"-fall-speed", "nan"},
     "drizzlet: -fall-speed: 'nan' is not a number from 0.0 to 10.0"},
    {"zoom speed below", {"-zoom-speed", "-101"}, "drizzlet: -zoom-speed: '-101' is not a number from -100.0 to 100.0"},
    {"unknown charset",
     {"-charset", "klingon"},
     "drizzlet: -charset: 'klingon' is not one of matrix1, matrix2, binary, all-chars, numeric, symbols, alphabet, "
     "alpha-numeric, invaders, custom"},
    {"unknown 3d mode", {"-3d", "2"}, "drizzlet: -3d: '2' is not one of off, on, mirror"},
    {"three colours",
     {"-colors", "#000000,#000000,#000000"},
     "drizzlet: -colors: '#000000,#000000,#000000' is not four colours: base, highlight, background, noise"},
    {"visual by a word it has not",
     {"-visual", "deepest"},
     "drizzlet: -visual: 'deepest' is not best, default or a visual id"},
    {"geometry of no form", {"-geometry", "big"}, "drizzlet: -geometry: 'big' is not a geometry such as 640x480+10+10"},
    {"display missing", {"-display"}, "drizzlet: -display needs a value: a display name such as :0"},
    {"frame rate above", {"-frame-rate", "1001"}, "drizzlet: -frame-rate: '1001' is not a whole number from 0 to 1000"},
    {"seed beyond 32 bits",
     {"-seed", "99999999999"},
     "drizzlet: -seed: '99999999999' is not a whole number from 0 to 2147483647"},
    {"window id zero",
     {"-window-id", "0"},
     "drizzlet: -window-id takes a window id, in decimal or as 0x followed by hexadecimal digits"},
    {"window id text",
     {"-window-id", "root"},
     "drizzlet: -window-id takes a window id, in decimal or as 0x followed by hexadecimal digits"},
    {"unknown flag", {"-speed", "3"}, "drizzlet: unknown flag '-speed'; drizzlet -help lists the flags"},
    {"no- on a value flag", {"-no-density"}, "drizzlet: unknown flag '-no-density'; drizzlet -help lists the flags"},
    {"stray word", {"rain"}, "drizzlet: unknown flag 'rain'; drizzlet -help lists the flags"},
};

class BadCommandLines : public ::testing::TestWithParam<BadCase> {};

// Only the returned line is compared, character for character, so a change of wording or range in
// the parser needs the same change in the table. What the object holds after an error is not
// checked, so nothing here promises its contents.
TEST_P(BadCommandLines, GetOneLineNamingTheFlagAndItsRange) {
  const BadCase& c = GetParam();
  ModuleCommandLine line;
  EXPECT_EQ(Parse(c.args, line), c.message);
}
INSTANTIATE_TEST_SUITE_P(Flags, BadCommandLines, ::testing::ValuesIn(kBadCases), CaseName<BadCase>);

// What the settings dialog's free text fields let a user type never stops
// the program: a message too long for its field is cut between two UTF-8
// characters, with one warning.
struct LongTextCase {
  const char* name;
  // A std::string, because the rows build their text from repeated characters and must own the
  // bytes that c_str() points to.
  std::string text;
  // Counted in bytes, not characters; equal to the size of the text when nothing is cut.
  std::size_t kept;
};
DRZ_PRINT_CASE_BY_NAME(LongTextCase)

class LongMessages : public ::testing::TestWithParam<LongTextCase> {};

TEST_P(LongMessages, AreCutToTheirFieldAtACharacterBoundary) {
  const LongTextCase& c = GetParam();
  ModuleCommandLine line;
  // Cutting is not an error, so the returned line stays empty even for the texts that are too
  // long.
  EXPECT_EQ(Parse({"-message2", c.text.c_str()}, line), "");
  EXPECT_EQ(std::string(line.effect.messageLine2), c.text.substr(0, c.kept));
  // One warning exactly when bytes were lost: 260 bytes with 259 kept gives one, 259 with 259 kept
  // gives none.
  ASSERT_EQ(line.warnings.size(), c.kept < c.text.size() ? 1u : 0u);
}

// The field takes 259 bytes. With 257 letters before it, a three-byte character would need 260, so
// it goes entirely and 257 remain; a two-byte one ends exactly at 259 and stays, and only the "mm"
// behind it is cut.
const LongTextCase kLongTexts[] = {
    {"fits exactly", std::string(259, 'm'), 259},
    {"one byte over", std::string(260, 'm'), 259},
    {"four hundred bytes", std::string(400, 'm'), 259},
    // "é" is two bytes: the 259th byte would split the one at 258-259.
    {"a two-byte character across the end", std::string(258, 'm') + "\xc3\xa9" + "m", 258},
    {"a three-byte character across the end", std::string(257, 'm') + "\xe2\x82\xac" + "m", 257},
    {"a two-byte character just inside", std::string(257, 'm') + "\xc3\xa9" + "mm", 259},
};
INSTANTIATE_TEST_SUITE_P(Text, LongMessages, ::testing::ValuesIn(kLongTexts), CaseName<LongTextCase>);

// Colours in every form X reads: those with digits here, names left for the
// display's colour database, the last flag for an option winning.
struct ColorCase {
  const char* name;
  std::vector<const char*> args;
  // For a colour given by name this is the value from before the name: the default, or what an
  // earlier flag set by digits.
  std::uint32_t base;                // the base colour after parsing
  const char* pendingName;           // the name left for the display, or null
  // Rows that leave this out get -base-color; the row for -colors must give its own, since the
  // warning should name the flag the user typed.
  const char* flag = "-base-color";  // that the warning for the name will give
};
DRZ_PRINT_CASE_BY_NAME(ColorCase)

class ColorForms : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorForms, SetTheColourOrLeaveItsNameForTheDisplay) {
  const ColorCase& c = GetParam();
  ModuleCommandLine line;
  EXPECT_EQ(Parse(c.args, line), "");
  EXPECT_EQ(static_cast<std::uint32_t>(line.effect.baseColor), c.base);
  // Null also covers a name that was replaced: after "red" and then "#000001" no entry for red may
  // remain, or the display's lookup could overwrite the later digits.
  if (c.pendingName == nullptr) {
    EXPECT_TRUE(line.namedColors.empty());
  } else {
    // ASSERT rather than EXPECT, because the next lines index the first entry. In the row with
    // four colours only "gold" is a name, so the three given by digits must add no entry.
    ASSERT_EQ(line.namedColors.size(), 1u);
    EXPECT_EQ(line.namedColors[0].name, c.pendingName);
    EXPECT_EQ(line.namedColors[0].flag, c.flag);
  }
}

// The rows that give only a name expect this value, as the base colour stays untouched until the
// name is looked up.
constexpr std::uint32_t kDefaultBase = 0x75e164;  // #64e175 as a colour reference

// The two forms widen short digits differently. After "#" they are the high bits: #abc gives a0,
// b0, c0, so 0xc0b0a0. After "rgb:" they are scaled to the full range: f/8/0 gives ff, 88, 00, so
// 0x0088ff. Longer groups keep their top two digits: #123456789 splits into 123, 456, 789 and
// gives 12, 45, 78, so 0x784512.
const ColorCase kColors[] = {
    {"six digits", {"-base-color", "#0000ff"}, 0xff0000, nullptr},
    {"three digits", {"-base-color", "#abc"}, 0xc0b0a0, nullptr},
    {"nine digits", {"-base-color", "#123456789"}, 0x784512, nullptr},
    {"twelve digits", {"-base-color", "#ffff80000000"}, 0x0080ff, nullptr},
    {"rgb with one digit each", {"-base-color", "rgb:f/8/0"}, 0x0088ff, nullptr},
    {"rgb with mixed widths", {"-base-color", "rgb:ff/0/ffff"}, 0xff00ff, nullptr},
    {"a name", {"-base-color", "red"}, kDefaultBase, "red"},
    {"a name with blanks", {"-base-color", "dark slate gray"}, kDefaultBase, "dark slate gray"},
    {"a typo is a name too", {"-base-color", "#12345g"}, kDefaultBase, "#12345g"},
    {"digits after a name win", {"-base-color", "red", "-base-color", "#000001"}, 0x010000, nullptr},
    {"a name after digits wins", {"-base-color", "#000001", "-base-color", "blue"}, 0x010000, "blue"},
    {"a name in the four colours", {"-colors", "gold,#000000,#000000,#000000"}, kDefaultBase, "gold", "-colors"},
};
INSTANTIATE_TEST_SUITE_P(Colors, ColorForms, ::testing::ValuesIn(kColors), CaseName<ColorCase>);

// The order of precedence is -window-id first, then the variable, then -root. Each part parses
// into an object of its own so that no target or warning carries over.
TEST(SaverWindowVariable, NamesTheWindowUnlessTheCommandLineDoes) {
  ModuleCommandLine fromVariable;
  // The variable wins over -root: the target is the given window, although the flag asked for the
  // root.
  EXPECT_EQ(Parse({"-root"}, fromVariable, "0x400001"), "");
  EXPECT_EQ(fromVariable.target, DrawTarget::GivenWindow);
  EXPECT_EQ(fromVariable.windowId, 0x400001ul);

  ModuleCommandLine fromFlag;
  EXPECT_EQ(Parse({"-window-id", "77"}, fromFlag, "0x400001"), "");
  EXPECT_EQ(fromFlag.windowId, 77ul);

  // One that names no window leaves the program in its own, with a warning
  // for a value that is there.
  ModuleCommandLine bad;
  // The same kind of text after -window-id is an error that returns a line; from the environment
  // it is only a warning, and the result is still empty.
  EXPECT_EQ(Parse({}, bad, "nonsense"), "");
  EXPECT_EQ(bad.target, DrawTarget::OwnWindow);
  ASSERT_EQ(bad.warnings.size(), 1u);
  EXPECT_EQ(bad.warnings[0],
            "drizzlet: XSCREENSAVER_WINDOW='nonsense' is not a window id; drawing into a window of drizzlet's own");

  ModuleCommandLine empty;
  // An empty variable counts as one that is not set, so -root keeps its effect and no warning is
  // added.
  EXPECT_EQ(Parse({"-root"}, empty, ""), "");
  EXPECT_EQ(empty.target, DrawTarget::Root);
  EXPECT_TRUE(empty.warnings.empty());
}

struct GeometryCase {
  const char* name;
  const char* text;
  // When false, the row's place is left as {} and is not looked at.
  bool parses;
  WindowPlace place;  // on a 1000 x 800 screen, the window 800 x 600 by default
};
DRZ_PRINT_CASE_BY_NAME(GeometryCase)

class Geometries : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(Geometries, PlaceTheOwnWindow) {
  const GeometryCase& c = GetParam();
  const std::optional<WindowGeometry> geometry = ParseWindowGeometry(c.text);
  // This stops the test on a mismatch in either direction. The return below it then ends the rows
  // that were rightly refused, before the optional is dereferenced.
  ASSERT_EQ(geometry.has_value(), c.parses);
  if (!geometry) return;
  // The arguments are the default size, 800 x 600, and then the screen, 1000 x 800; the expected
  // places in the table depend on these four numbers.
  const WindowPlace place = PlaceWindow(*geometry, 800, 600, 1000, 800);
  EXPECT_EQ(place.x, c.place.x);
  EXPECT_EQ(place.y, c.place.y);
  EXPECT_EQ(place.width, c.place.width);
  EXPECT_EQ(place.height, c.place.height);
}

// Negative offsets count from the far edges to the window's own: 100x50-10-20 gives x = 1000 - 100
// - 10 = 890 and y = 800 - 50 - 20 = 730. Parts left out are filled in: a size alone goes to 0,0,
// and +5+6 alone keeps 800 x 600. A single offset, a zero size or trailing text refuses the whole
// string.
const GeometryCase kGeometries[] = {
    {"size", "640x480", true, {0, 0, 640, 480}},
    {"size and place", "640x480+10+20", true, {10, 20, 640, 480}},
    {"equals sign", "=320x200+1+2", true, {1, 2, 320, 200}},
    {"place only", "+5+6", true, {5, 6, 800, 600}},
    {"from the right and bottom", "100x50-10-20", true, {890, 730, 100, 50}},
    {"capital X", "640X480", true, {0, 0, 640, 480}},
    {"no height", "640x", false, {}},
    {"zero size", "0x480", false, {}},
    {"one offset", "640x480+10", false, {}},
    {"trailing text", "640x480+1+1px", false, {}},
    {"empty", "", false, {}},
    {"a word", "big", false, {}},
    {"beyond sixteen bits", "99999x480", false, {}},
};
INSTANTIATE_TEST_SUITE_P(CommandLine, Geometries, ::testing::ValuesIn(kGeometries), CaseName<GeometryCase>);

TEST(CommonXFlags, AreTaken) {
  ModuleCommandLine line;
  EXPECT_EQ(Parse({"-display", ":3", "-visual", "0x21", "-install", "--geometry", "300x200"}, line), "");
  EXPECT_EQ(line.displayName, ":3");
  // A number after -visual selects by id and is kept in visualId, whereas the words best and
  // default are choices of their own.
  EXPECT_EQ(line.visual, VisualChoice::ById);
  EXPECT_EQ(line.visualId, 0x21ul);
  EXPECT_TRUE(line.installColormap);
  // The optional must hold a value before the next check dereferences it, so this one ends the
  // test on failure.
  ASSERT_TRUE(line.geometry.has_value());
  EXPECT_EQ(line.geometry->width, 300u);

  ModuleCommandLine best;
  // Of two -visual flags the last wins, so default gives way to best without an error.
  EXPECT_EQ(Parse({"-visual", "default", "-visual", "best"}, best), "");
  EXPECT_EQ(best.visual, VisualChoice::Best);
}

}  // namespace
