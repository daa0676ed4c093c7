// A library that stands where the debug-help library is looked for but has
// no dump routine: the case of an old or foreign dbghelp.dll.
extern "C" __declspec(dllexport) int SomethingElse() { return 1; }
