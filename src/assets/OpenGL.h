#pragma once
// OpenGL 1.1 for the drawing code of every platform. The Windows header of
// OpenGL declares its functions with two macros that otherwise only
// <windows.h> defines; they are supplied here for the length of that header
// and taken back afterwards, so that <windows.h>, included later by Windows
// code, defines them its own way without a clash.

#if defined(_WIN32) && !defined(APIENTRY)
#define APIENTRY __stdcall
#define DRZ_OPENGL_DEFINED_APIENTRY
#endif
#if defined(_WIN32) && !defined(WINGDIAPI)
#define WINGDIAPI __declspec(dllimport)
#define DRZ_OPENGL_DEFINED_WINGDIAPI
#endif

#include <GL/gl.h>

#ifdef DRZ_OPENGL_DEFINED_APIENTRY
#undef APIENTRY
#undef DRZ_OPENGL_DEFINED_APIENTRY
#endif
#ifdef DRZ_OPENGL_DEFINED_WINGDIAPI
#undef WINGDIAPI
#undef DRZ_OPENGL_DEFINED_WINGDIAPI
#endif
