// Linked into sanitized builds only: the leak checker leaves out what the
// OpenGL driver itself keeps to the end of the process (GlxStart.h), by the
// driver's file name, and what the GLX library keeps of its start.
//
// It also leaves the dynamic thread-local storage of the driver's libraries
// unscanned: this runtime's record of those blocks goes wrong with Debian 12's
// C library in some runs (a block at address 0x83e, some 100 GB long), and the
// leak check at exit then crashes in its own scan. What those blocks point to
// is the driver's, which is left out anyway.
extern "C" {
const char* __lsan_default_suppressions();
const char* __lsan_default_options();

const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libGLX_mesa.so\n"; }
const char* __lsan_default_options() { return "print_suppressions=0:intercept_tls_get_addr=0"; }
}
