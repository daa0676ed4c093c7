// The Linux program's command line: what each flag sets, and the one line a
// bad value gets, which names the flag and what it takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effect/CharacterSets.h"
#include "support/CaseName.h"
#include "xhack/ModuleCommandLine.h"

namespace {

std::string Parse(std::vector<const char*> args, ModuleCommandLine& line, const char* saverWindow = nullptr) {
  return ParseModuleCommandLine(args, saverWindow, line);
}

struct GoodCase {
  const char* name;
  std::vector<const char*> args;
  bool (*holds)(const ModuleCommandLine&);
};
DRZ_PRINT_CASE_BY_NAME(GoodCase)

const std::string kLongestMessage(259, 'm');

const GoodCase kGoodCases[] = {
    {"defaults",
     {},
     [](const ModuleCommandLine& l) {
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
    {"3d mirror", {"-3d", "mirror"}, [](const ModuleCommandLine& l) { return l.effect.glyph3DMode == Glyph3DMirrory; }},
    {"3d by the page's word",
     {"-3d", "disable"},
     [](const ModuleCommandLine& l) { return l.effect.glyph3DMode == Glyph3DDisable; }},
    {"switches off and on",
     {"-no-sparks", "-no-background-noise", "-hallucinogenic", "-glyph-rotation"},
     [](const ModuleCommandLine& l) {
       return l.effect.sparks == 0 && l.effect.backgroundNoise == 0 && l.effect.hallucinogenic == 1 &&
              l.effect.glyphRotation == 1;
     }},
    {"one colour",
     {"-base-color", "#0000ff"},
     [](const ModuleCommandLine& l) { return l.effect.baseColor == 0x00FF0000u; }},
    {"four colours",
     {"-colors", "#010203, #040506 #070809,#0a0b0c"},
     [](const ModuleCommandLine& l) {
       return l.effect.baseColor == 0x030201u && l.effect.highlightColor == 0x060504u &&
              l.effect.backgroundColor == 0x090807u && l.effect.noiseColor == 0x0c0b0au;
     }},
    {"message of 259 bytes",
     {"-message1", kLongestMessage.c_str()},
     [](const ModuleCommandLine& l) { return std::string(l.effect.messageLine1).size() == 259; }},
    {"message lines",
     {"-message1", "Wake up", "-message2", ""},
     [](const ModuleCommandLine& l) {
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

TEST_P(GoodCommandLines, SetWhatTheFlagsSay) {
  const GoodCase& c = GetParam();
  ModuleCommandLine line;
  EXPECT_EQ(Parse(c.args, line), "");
  EXPECT_TRUE(c.holds(line));
}
INSTANTIATE_TEST_SUITE_P(Flags, GoodCommandLines, ::testing::ValuesIn(kGoodCases), CaseName<GoodCase>);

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
     "alpha-numeric, invaders"},
    {"unknown 3d mode", {"-3d", "2"}, "drizzlet: -3d: '2' is not one of off, on, mirror"},
    {"colour without hash", {"-base-color", "64e175"}, "drizzlet: -base-color: '64e175' is not a colour as #rrggbb"},
    {"colour not hexadecimal",
     {"-noise-color", "#12345g"},
     "drizzlet: -noise-color: '#12345g' is not a colour as #rrggbb"},
    {"three colours",
     {"-colors", "#000000,#000000,#000000"},
     "drizzlet: -colors: '#000000,#000000,#000000' is not four colours as #rrggbb: base, highlight, background, noise"},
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

TEST_P(BadCommandLines, GetOneLineNamingTheFlagAndItsRange) {
  const BadCase& c = GetParam();
  ModuleCommandLine line;
  EXPECT_EQ(Parse(c.args, line), c.message);
}
INSTANTIATE_TEST_SUITE_P(Flags, BadCommandLines, ::testing::ValuesIn(kBadCases), CaseName<BadCase>);

TEST(ModuleCommandLineText, AMessageLongerThanItsFieldIsRefusedNotCut) {
  const std::string tooLong(260, 'm');
  ModuleCommandLine line;
  EXPECT_EQ(Parse({"-message2", tooLong.c_str()}, line),
            "drizzlet: -message2: '" + tooLong + "' is not a text of at most 259 bytes");
}

TEST(SaverWindowVariable, NamesTheWindowUnlessTheCommandLineDoes) {
  ModuleCommandLine fromVariable;
  EXPECT_EQ(Parse({"-root"}, fromVariable, "0x400001"), "");
  EXPECT_EQ(fromVariable.target, DrawTarget::GivenWindow);
  EXPECT_EQ(fromVariable.windowId, 0x400001ul);

  ModuleCommandLine fromFlag;
  EXPECT_EQ(Parse({"-window-id", "77"}, fromFlag, "0x400001"), "");
  EXPECT_EQ(fromFlag.windowId, 77ul);

  ModuleCommandLine bad;
  EXPECT_EQ(Parse({}, bad, "nonsense"), "drizzlet: XSCREENSAVER_WINDOW='nonsense' is not a window id");
}

}  // namespace
