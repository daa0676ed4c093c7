#include "xhack/TargetWindow.h"

#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <cstdio>

#include "xhack/WindowProperty.h"

namespace {

constexpr unsigned kOwnWindowWidth = 800;
constexpr unsigned kOwnWindowHeight = 600;
constexpr long kEvents = ExposureMask | StructureNotifyMask;
// Only the program's own window is closed from the keyboard: keys on a
// window of someone else's are theirs.
constexpr long kOwnWindowEvents = kEvents | KeyPressMask;

// Requests on a window id that is not (or no longer) a window fail with an
// X error; while this handler is in place the failing call returns a failure
// instead of the default handler ending the program.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// Swaps the process-wide X error handler for one scope and puts the previous one back, so nested
// scopes must end in reverse order.
class QuietXErrors {
 public:
  explicit QuietXErrors(Display* display) : display_(display), previous_(XSetErrorHandler(IgnoreXError)) {}
  ~QuietXErrors() {
    // Requests such as XSelectInput are only buffered and their errors come later. Waiting for the
    // server here delivers them while the quiet handler is still in place.
    XSync(display_, False);
    XSetErrorHandler(previous_);
  }
  QuietXErrors(const QuietXErrors&) = delete;
  QuietXErrors& operator=(const QuietXErrors&) = delete;

 private:
  Display* display_;
  XErrorHandler previous_;
};

// A window's or a visual's id as X tools print them.
std::string HexId(unsigned long id) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%lx", id);
  return text;
}

// The window a desktop draws its background into instead of the root, if it
// has one: a top-level window whose __SWM_VROOT property names it.
Window VirtualRoot(Display* display, Window root) {
  const Atom vroot = XInternAtom(display, "__SWM_VROOT", False);
  for (const Window window : TopLevelWindows(display)) {
    // The result is the window id stored in the property, not the window that carries it.
    if (const std::optional<unsigned long> named = OneValueProperty(display, window, vroot, XA_WINDOW)) return *named;
  }
  return root;
}

// The visual of that id, if OpenGL can draw in it.
VisualInfoPtr GlVisualById(Display* display, VisualID id, std::string& error) {
  XVisualInfo wanted{};
  wanted.visualid = id;
  int count = 0;
  VisualInfoPtr visual(XGetVisualInfo(display, VisualIDMask, &wanted, &count));
  int usesGL = 0;
  if (visual == nullptr) {
    error = "drizzlet: the display has no visual " + HexId(id);
  } else if (glXGetConfig(display, visual.get(), GLX_USE_GL, &usesGL) != 0 || usesGL == 0) {
    error = "drizzlet: OpenGL cannot draw in visual " + HexId(id);
    visual.reset();
  }
  return visual;
}

// The visual of an existing window, if OpenGL can draw in it.
VisualInfoPtr VisualOfWindow(Display* display, Window window, std::string& error) {
  XWindowAttributes attributes{};
  {
    QuietXErrors quiet(display);
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
      error = "drizzlet: there is no window " + HexId(window);
      return nullptr;
    }
  }
  return GlVisualById(display, XVisualIDFromVisual(attributes.visual), error);
}

// For a window of the program's own, by default a double-buffered
// true-colour visual, preferably without a depth buffer: nothing is drawn
// depth-tested, and Mesa's software renderer takes its faster path for
// screen-aligned rectangles only into a framebuffer without one.
VisualInfoPtr ChooseOwnVisual(Display* display, const ModuleCommandLine& line, std::string& error) {
  const int screen = DefaultScreen(display);
  switch (line.visual) {
    case VisualChoice::Default:
      return GlVisualById(display, XVisualIDFromVisual(DefaultVisual(display, screen)), error);
    case VisualChoice::ById: return GlVisualById(display, line.visualId, error);
    case VisualChoice::Best: break;
  }
  int attributes[] = {
      GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8, GLX_DEPTH_SIZE, 0, None};
  VisualInfoPtr visual(glXChooseVisual(display, screen, attributes));
  if (visual == nullptr) error = "drizzlet: the display offers no double-buffered OpenGL visual";
  return visual;
}

// At the place and size of -geometry, which the window manager is told the
// user asked for.
Window CreateOwnWindow(Display* display, const XVisualInfo& visual, const std::optional<WindowGeometry>& geometry,
                       Colormap& colormap) {
  const Window root = RootWindow(display, visual.screen);
  colormap = XCreateColormap(display, root, visual.visual, AllocNone);
  const WindowPlace place = PlaceWindow(geometry.value_or(WindowGeometry{}), kOwnWindowWidth, kOwnWindowHeight,
                                        DisplayWidth(display, visual.screen), DisplayHeight(display, visual.screen));
  XSetWindowAttributes attributes{};
  attributes.colormap = colormap;
  attributes.background_pixel = BlackPixel(display, visual.screen);
  attributes.border_pixel = 0;
  attributes.event_mask = kOwnWindowEvents;
  const Window window =
      XCreateWindow(display, root, place.x, place.y, place.width, place.height, 0, visual.depth, InputOutput,
                    visual.visual, CWColormap | CWBackPixel | CWBorderPixel | CWEventMask, &attributes);
  if (geometry) {
    XSizeHints hints{};
    hints.flags = (geometry->width ? USSize : 0) | (geometry->x ? USPosition : 0);
    hints.x = place.x;
    hints.y = place.y;
    hints.width = static_cast<int>(place.width);
    hints.height = static_cast<int>(place.height);
    XSetWMNormalHints(display, window, &hints);
  }
  char name[] = "Drizzlet";
  char className[] = "drizzlet";
  XClassHint hint{className, name};
  XSetClassHint(display, window, &hint);
  XStoreName(display, window, name);
  // Lets tools (and the tests) find the window of a process.
  const long pid = static_cast<long>(getpid());
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&pid), 1);
  return window;
}

// q, Q and Escape end a module in a window of its own.
bool IsQuitKey(XKeyEvent key) {
  char typed[4] = {};
  KeySym symbol = NoSymbol;
  const int length = XLookupString(&key, typed, sizeof typed, &symbol, nullptr);
  return symbol == XK_Escape || (length == 1 && (typed[0] == 'q' || typed[0] == 'Q'));
}

}  // namespace

std::unique_ptr<TargetWindow> TargetWindow::Open(Display* display, const ModuleCommandLine& line, std::string& error) {
  if (line.target == DrawTarget::OwnWindow) {
    VisualInfoPtr visual = ChooseOwnVisual(display, line, error);
    if (visual == nullptr) return nullptr;
    Colormap colormap = None;
    const Window window = CreateOwnWindow(display, *visual, line.geometry, colormap);
    if (line.installColormap) XInstallColormap(display, colormap);
    std::unique_ptr<TargetWindow> target(new TargetWindow(display, window, std::move(visual), true, false));
    target->colormap_ = colormap;
    target->deleteWindow_ = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &target->deleteWindow_, 1);
    XMapWindow(display, window);
    if (!target->ReadGeometry()) return nullptr;
    return target;
  }
  const Window root = DefaultRootWindow(display);
  const Window window = line.target == DrawTarget::Root ? VirtualRoot(display, root) : line.windowId;
  VisualInfoPtr visual = VisualOfWindow(display, window, error);
  if (visual == nullptr) return nullptr;
  const bool coversScreen = line.target == DrawTarget::Root;
  std::unique_ptr<TargetWindow> target(new TargetWindow(display, window, std::move(visual), false, coversScreen));
  {
    QuietXErrors quiet(display);
    XSelectInput(display, window, kEvents);
  }
  if (!target->ReadGeometry()) {
    error = "drizzlet: window " + HexId(window) + " went away";
    return nullptr;
  }
  return target;
}

TargetWindow::TargetWindow(Display* display, Window window, VisualInfoPtr visual, bool owned, bool coversScreen)
    : display_(display), window_(window), visual_(std::move(visual)), owned_(owned), coversScreen_(coversScreen) {}

TargetWindow::~TargetWindow() {
  if (!owned_) return;
  XDestroyWindow(display_, window_);
  if (colormap_ != None) XFreeColormap(display_, colormap_);
  XFlush(display_);
}

bool TargetWindow::ReadGeometry() {
  QuietXErrors quiet(display_);
  XWindowAttributes attributes{};
  Window child = 0;
  // Translating the window's origin gives its place on the root even inside a window manager's
  // frame. Width and height change only if both requests succeed.
  if (XGetWindowAttributes(display_, window_, &attributes) == 0 ||
      XTranslateCoordinates(display_, window_, attributes.root, 0, 0, &left_, &top_, &child) == 0) {
    return false;
  }
  width_ = attributes.width;
  height_ = attributes.height;
  return true;
}

TargetWindow::EventMeaning TargetWindow::Handle(const XEvent& event) {
  if (event.xany.window != window_) return EventMeaning::Nothing;
  switch (event.type) {
    case Expose: return event.xexpose.count == 0 ? EventMeaning::Redraw : EventMeaning::Nothing;
    case ConfigureNotify:
      if (event.xconfigure.width == width_ && event.xconfigure.height == height_) return EventMeaning::Nothing;
      width_ = event.xconfigure.width;
      height_ = event.xconfigure.height;
      ReadGeometry();
      return EventMeaning::Resized;
    case ClientMessage:
      return deleteWindow_ != None && static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow_
                 ? EventMeaning::Closed
                 : EventMeaning::Nothing;
    case DestroyNotify:
      owned_ = false;  // nothing left to destroy
      return EventMeaning::Closed;
    case KeyPress: return deleteWindow_ != None && IsQuitKey(event.xkey) ? EventMeaning::Closed : EventMeaning::Nothing;
    default: return EventMeaning::Nothing;
  }
}
