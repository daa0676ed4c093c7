/*
 * Passes debug traces unchanged to the debugger through OutputDebugStringA.
 */
#include <windows.h>

#include "assets/DebugTrace.h"

void WriteDebugTrace(const char* text) { OutputDebugStringA(text); }
