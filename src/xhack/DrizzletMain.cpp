// drizzlet: the glyph rain as an XScreenSaver module. Reads the command line
// (XScreenSaver's conventions: -root, -window-id, XSCREENSAVER_WINDOW), finds
// or opens the window, makes an OpenGL context on it and runs the frame loop
// until the window closes or goes away, q, Q or Escape is typed in its own
// window, or SIGTERM or SIGINT comes.
//
// Exit status: 0 after a run or -help, 2 for a command line it cannot take
// (one line on standard error names the flag and what it takes), 1 when the
// display, the window or OpenGL fails.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "COMMON/ProcessorLimit.h"
#include "saver/Stopwatch.h"

#include "xhack/ColorNames.h"
#include "xhack/FrameLoop.h"
#include "xhack/GlxContext.h"
#include "xhack/GlxStart.h"
#include "xhack/HelpText.h"
#include "xhack/ModuleCommandLine.h"
#include "xhack/RainPicture.h"
#include "xhack/ScreenRendererProcessors.h"
#include "xhack/StopSignals.h"
#include "xhack/TargetWindow.h"
#include "xhack/WindowErrors.h"
#include "xhack/XDisplay.h"

namespace {
constexpr int kBadCommandLine = 2;

int Fail(const std::string& error) {
  std::fprintf(stderr, "%s\n", error.c_str());
  return EXIT_FAILURE;
}

void Warn(const std::vector<std::string>& warnings) {
  for (const std::string& warning : warnings) std::fprintf(stderr, "%s\n", warning.c_str());
}

int Run(ModuleCommandLine& line) {
  // Caught before anything is made, so that a stop signal during the start
  // ends the run in order too.
  StopSignals signals;
  XDisplay display(line.displayName);
  if (display.Get() == nullptr) {
    const char* name = line.displayName.empty() ? std::getenv("DISPLAY") : line.displayName.c_str();
    return Fail(std::string("drizzlet: cannot open the display '") + (name != nullptr ? name : "") + "'");
  }
  Warn(ResolveColorNames(display.Get(), line));
  // From the driver's start to its threads' start, with the context.
  std::optional<ProcessorLimit> rendererProcessors(std::in_place,
                                                   ScreenRendererProcessors(display.Get(), line.run.frameRate));
  if (!StartGlx(display.Get())) return Fail("drizzlet: the display has no OpenGL (GLX)");
  // Outlives the context and the window, whose ends may meet a window that
  // is already gone.
  WindowErrors windowErrors(display.Get());
  std::string error;
  std::unique_ptr<TargetWindow> window = TargetWindow::Open(display.Get(), line, error);
  if (window == nullptr) return Fail(error);
  windowErrors.Watch(window->Id());
  XVisualInfo visual = window->Visual();
  std::unique_ptr<GlxContext> gl = GlxContext::Create(display.Get(), window->Id(), visual, error);
  if (gl == nullptr) return Fail(error);
  rendererProcessors.reset();

  RainPicture picture(line);
  error = picture.Start();
  if (!error.empty()) return Fail(error);
  const std::string artWarning = picture.ArtWarning();
  if (!artWarning.empty()) Warn({artWarning});
  FrameLoop loop(display.Get(), *window, signals, line.run.frameRate);
  Stopwatch run;
  const long frames = loop.Run([&](const std::vector<Viewport>& viewports) { picture.Fit(viewports); },
                               [&] {
                                 if (windowErrors.Gone()) return false;
                                 picture.Step([&] { gl->Present(); });
                                 return !windowErrors.Gone();
                               });
  const double seconds = run.ElapsedSeconds();
  if (line.run.showFrameRate != 0 && seconds > 0.0) {
    std::fprintf(stderr, "drizzlet: %ld frames in %.1f s, %.1f frames per second\n", frames, seconds,
                 static_cast<double>(frames) / seconds);
  }
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  // The date/time overlay in the user's words.
  std::setlocale(LC_TIME, "");
  ModuleCommandLine line;
  const std::span<const char* const> args(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
  const std::string error = ParseModuleCommandLine(args, std::getenv("XSCREENSAVER_WINDOW"), line);
  if (!error.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return kBadCommandLine;
  }
  Warn(line.warnings);
  if (line.help) {
    std::fputs(HelpText().c_str(), stdout);
    return EXIT_SUCCESS;
  }
  return Run(line);
}
