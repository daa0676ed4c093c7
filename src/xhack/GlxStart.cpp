#include "xhack/GlxStart.h"

#include <GL/glx.h>
#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace {

// Marks every loaded OpenGL driver (Mesa's "*_dri.so") as never to be unloaded.
int KeepDriver(dl_phdr_info* info, std::size_t, void*) {
  if (info->dlpi_name != nullptr && std::strstr(info->dlpi_name, "_dri.so") != nullptr) {
    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
  }
  return 0;
}

}  // namespace

bool StartGlx(Display* display) {
  int major = 0, minor = 0;
  if (glXQueryVersion(display, &major, &minor) == False) return false;
  // The driver is loaded with the first look at the screen's configurations.
  int count = 0;
  GLXFBConfig* configs = glXGetFBConfigs(display, DefaultScreen(display), &count);
  if (configs != nullptr) XFree(configs);
  dl_iterate_phdr(KeepDriver, nullptr);
  return true;
}
