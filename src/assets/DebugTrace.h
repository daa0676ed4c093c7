#pragma once
// Where debug traces go: the debugger output on Windows, standard error
// elsewhere.

// Writes the text as it is (the caller ends lines).
void WriteDebugTrace(const char* text);
