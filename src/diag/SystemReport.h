#pragma once
// The system report of this machine, gathered from the system when asked.

#include <windows.h>

#include <string>

#include "diag/WindowsVersion.h"

// The summary text; `window` asks for it and owns, for the moment of the
// query, the hidden window on which a temporary OpenGL context gives the
// driver's strings. The asking window's own pixel format is left alone.
std::string SystemSummaryText(HWND window);

// The OpenGL block of the summary, asked for by `window`.
std::string OpenGLSummary(HWND window);

// The running Windows, as the system's own version routine reports it (the
// compatible-version answer of the older routine stops at the version the
// program declares), with the server flag from the product type.
WindowsVersion WindowsVersionDetails();
std::string WindowsVersionName();
