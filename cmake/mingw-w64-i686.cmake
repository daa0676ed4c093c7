# Cross toolchain for 32-bit Windows GUI programs. The -posix variants are used
# because GoogleTest needs std::mutex, which the -win32 thread model lacks.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

get_filename_component(_drz_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(DRZ_DEPS_PREFIX "${_drz_root}/build/deps/i686-w64-mingw32" CACHE PATH "cross-built libpng and libjpeg")
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32 "${DRZ_DEPS_PREFIX}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
