/*
 * Looks up each named colour on the X server and writes it through IntegerField into the effect
 * field of its row. A failed lookup skips the write, so the warning quotes the value the field
 * still holds. The emptied list makes a second call do nothing.
 */
#include "xhack/ColorNames.h"

#include "COMMON/PortableTypes.h"
#include "xhack/SaverFlags.h"

namespace {
// Keeps the high byte: 0x64FF >> 8 is 0x64.
constexpr int kChannelShift = 8;  // XColor's channels are 16 bits, ours 8
}  // namespace

std::vector<std::string> ResolveColorNames(Display* display, ModuleCommandLine& line) {
  std::vector<std::string> warnings;
  const Colormap colormap = DefaultColormap(display, DefaultScreen(display));
  for (const NamedColor& named : line.namedColors) {
    XColor color{};
    if (XParseColor(display, colormap, named.name.c_str(), &color) == 0) {
      warnings.push_back("drizzlet: " + named.flag + ": '" + named.name + "' is no colour the X server knows; using " +
                         ColorText(static_cast<std::uint32_t>(*IntegerField(*named.row, &line.effect))));
      continue;
    }
    *IntegerField(*named.row, &line.effect) = static_cast<std::int32_t>(ColorRef(
        static_cast<std::uint8_t>(color.red >> kChannelShift), static_cast<std::uint8_t>(color.green >> kChannelShift),
        static_cast<std::uint8_t>(color.blue >> kChannelShift)));
  }
  line.namedColors.clear();
  return warnings;
}
