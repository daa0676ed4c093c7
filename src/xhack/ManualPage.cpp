/*
 * Writes the manual page as roff source, one string that joins fixed sections with an options
 * section generated from HelpEntries(). Options walks those entries, FlagTag sets the heading of
 * an item, and Roff escapes the text that comes from them. The fixed sections are already roff and
 * bypass Roff, so a dash or backslash added there has to be escaped by hand.
 */
#include "xhack/ManualPage.h"

#include "xhack/Authorship.h"
#include "xhack/HelpText.h"

namespace {

// Text as roff reads it literally: dashes and backslashes escaped, and no
// line that starts with a control character.
std::string Roff(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '-') {
      // A bare dash may be typeset as a hyphen, which a reader could not copy into a shell as a
      // flag; "\-" is the minus sign.
      out += "\\-";
    } else if (c == '\\') {
      out += "\\e";
    } else {
      out += c;
    }
  }
  // roff takes a line that begins with a dot or an apostrophe as a request and would not print it.
  // The zero-width "\&" in front prevents that: 'COLOR,...' becomes \&'COLOR,...'. Only the start
  // of the text is checked, so it must be a single line.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
  return out;
}

// "-density N" with the flag in bold and its value in italics.
std::string FlagTag(const std::string& flag) {
  // The first blank divides flag from value; an entry without one, such as "-root", is set in bold
  // as a whole.
  const std::size_t blank = flag.find(' ');
  if (blank == std::string::npos) return ".B " + Roff(flag) + "\n";
  // .BI alternates bold and italics and joins its arguments without a space, so the blank is put
  // inside the first pair of quotes: "-density N" gives .BI "\-density " "N".
  return ".BI \"" + Roff(flag.substr(0, blank)) + " \" \"" + Roff(flag.substr(blank + 1)) + "\"\n";
}

std::string Options() {
  std::string roff;
  for (const HelpEntry& entry : HelpEntries()) {
    // An entry without a flag continues the item before it, so it gets a line break instead of a
    // .TP of its own. The wholly blank entry that separates the groups in -help adds nothing, as
    // .TP already spaces the items.
    if (entry.flag.empty()) {
      if (!entry.text.empty()) roff += ".br\n" + Roff(entry.text) + "\n";
      continue;
    }
    roff += ".TP\n" + FlagTag(entry.flag) + Roff(entry.text) + "\n";
  }
  return roff;
}

}  // namespace

std::string ManualPage() {
  // The year is made a std::string first so that + can join the pieces; the version macro is a
  // string literal that merges with its neighbours. Each request has to start its own line, so
  // every piece placed before one ends in a newline.
  return ".TH DRIZZLET 6x \"" + std::string(kWrittenYear) +
         "\" \"Drizzlet " DRZ_VERSION_TEXT
         "\" \"XScreenSaver\"\n"
         ".SH NAME\n"
         "drizzlet \\- digital rain of flat and 3D glyphs, with OpenGL\n"
         ".SH SYNOPSIS\n"
         ".B drizzlet\n"
         "[\\-root | \\-window\\-id \\fIID\\fP] [\\fIflags\\fP]\n"
         ".SH DESCRIPTION\n"
         "Streams of glyphs fall through a space that drifts toward the viewer:\n"
         "flat glyphs mixed with extruded 3D ones, each stream with a bright head,\n"
         "over noise dots and thin falling lines.\n"
         "It runs as an XScreenSaver module, or in a window of its own.\n"
         ".PP\n"
         "Flags take one dash or two.\n"
         "A colour is any form X reads: a name of the X colour database, #rgb,\n"
         "#rrggbb, #rrrrggggbbbb or rgb:r/g/b.\n"
         "A colour the X server does not know, and a message longer than 259 bytes,\n"
         "get one warning on standard error; the default colour, or the message's\n"
         "first 259 bytes, are used instead.\n"
         ".PP\n"
         "\\-charset custom draws characters of your own: up to 96 typed with\n"
         "\\-characters (any Unicode the font has; blanks and repeats are left out)\n"
         "in the installed font that the fontconfig pattern of \\-font names\n"
         "(\\(dqDejaVu Sans:bold\\(dq), flat and extruded in 3D; or, with \\-glyphs\\-from\n"
         "picture, the cells of a picture (BMP, TGA, PCX, PSD, PNG or JPEG) cut into\n"
         "12 columns and 8 rows, white or alpha on black, whose 3D streams are\n"
         "drawn flat.\n"
         "Characters the font lacks, a font that is not installed or has bitmaps\n"
         "only, and a missing or broken picture get one warning on standard error;\n"
         "the Matrix1 glyphs are drawn instead of what cannot be.\n"
         ".SH OPTIONS\n"
         // The defaults of -colors are one long word.
         ".ad l\n" +
         Options() +
         ".SH ENVIRONMENT\n"
         ".TP\n"
         ".B DISPLAY\n"
         "the X display to draw on, unless \\-display names one.\n"
         ".TP\n"
         ".B XSCREENSAVER_WINDOW\n"
         "the window to draw into, unless \\-window\\-id names one; a value that\n"
         "is no window id is passed over with a warning.\n"
         ".SH EXIT STATUS\n"
         ".TP\n"
         ".B 0\n"
         "the run ended: its window was closed or went away, q, Q or Escape was\n"
         "typed in its own window, or SIGTERM or SIGINT came; or \\-help.\n"
         ".TP\n"
         ".B 1\n"
         "the display, the window or OpenGL failed.\n"
         ".TP\n"
         ".B 2\n"
         "a flag or its value cannot be taken; one line on standard error names\n"
         "the flag and what it takes.\n"
         ".SH SEE ALSO\n"
         ".BR xscreensaver (1),\n"
         ".BR xscreensaver\\-settings (1)\n"
         ".SH AUTHOR\n"
         "Written by " +
         kAuthors + ".\n";
}
