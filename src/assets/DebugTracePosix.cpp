/*
 * Writes debug traces to standard error, adding no line end.
 */
#include <cstdio>

#include "assets/DebugTrace.h"

void WriteDebugTrace(const char* text) { std::fputs(text, stderr); }
