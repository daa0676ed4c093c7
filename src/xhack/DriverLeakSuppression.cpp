// Linked into sanitized builds only: the leak checker leaves out what the
// OpenGL driver itself keeps to the end of the process (GlxStart.h), by the
// driver's file name, and what the GLX library keeps of its start.
extern "C" {
const char* __lsan_default_suppressions();
const char* __lsan_default_options();

const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libGLX_mesa.so\n"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }
}
