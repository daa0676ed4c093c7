// Linked into sanitized builds only. Mesa's GLX library keeps an allocation
// of its visual lookup to the end of the process; a leak report of it says
// nothing about this program, so it is suppressed by the library's name.
// Finding the library in an allocation's stack needs the slow unwinder,
// because the driver below it is built without frame pointers.
extern "C" {
const char* __lsan_default_suppressions();
const char* __lsan_default_options();

const char* __lsan_default_suppressions() { return "leak:libGLX_mesa.so\n"; }
const char* __lsan_default_options() { return "fast_unwind_on_malloc=0:print_suppressions=0"; }
}
