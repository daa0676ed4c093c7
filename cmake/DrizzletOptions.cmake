# Build-wide settings shared by both trees: which tree this is, warnings as
# errors, sanitizers for native Debug builds and the Wine test bed for the
# Windows tree.
if(WIN32)
  set(DRZ_NATIVE OFF)
  set(DRZ_WINDOWS ON)
else()
  set(DRZ_NATIVE ON)
  set(DRZ_WINDOWS OFF)
endif()

# The third number of the project version, which the version resources and
# the winget manifest always spell out (0 when the project gives none).
set(DRZ_VERSION_PATCH 0)
if(NOT PROJECT_VERSION_PATCH STREQUAL "")
  set(DRZ_VERSION_PATCH ${PROJECT_VERSION_PATCH})
endif()

add_library(drz_warnings INTERFACE)
target_compile_options(drz_warnings INTERFACE
  -Wall -Wextra -Werror -Wshadow -Wnon-virtual-dtor -Wconversion -Wsign-conversion)

option(DRZ_SANITIZE "AddressSanitizer and UndefinedBehaviorSanitizer in native Debug builds" ON)
set(DRZ_SANITIZED OFF)
if(DRZ_NATIVE AND DRZ_SANITIZE AND CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(DRZ_SANITIZED ON)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# libFuzzer targets need clang; with it, all native code carries the fuzzer's
# coverage instrumentation so that fuzz targets see into the libraries.
set(DRZ_FUZZ OFF)
if(DRZ_SANITIZED AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(DRZ_FUZZ ON)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
set(DRZ_FUZZ_SMOKE_SECONDS 5 CACHE STRING "seconds each fuzz target runs as a test")

# drz_add_fuzzer(name SOURCES... LIBS...)
# A libFuzzer target, registered as a short test that runs it for
# DRZ_FUZZ_SMOKE_SECONDS from its corpus folder (fuzz/corpus/<name>, if any);
# see RunFuzzSmoke.cmake. Longer runs: build/native/fuzz/.../<name>
# -max_total_time=600 CORPUS.
function(drz_add_fuzzer name)
  if(NOT DRZ_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} drz_warnings)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(corpus "${PROJECT_SOURCE_DIR}/fuzz/corpus/${name}")
  set(seeds "")
  if(IS_DIRECTORY "${corpus}")
    set(seeds "-DSEEDS=${corpus}")
  endif()
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -DFUZZER=$<TARGET_FILE:${name}> -DSECONDS=${DRZ_FUZZ_SMOKE_SECONDS}
                   -DARTIFACTS=${CMAKE_CURRENT_BINARY_DIR}/ ${seeds} -P "${PROJECT_SOURCE_DIR}/cmake/RunFuzzSmoke.cmake")
  set_tests_properties(${name} PROPERTIES LABELS fuzz)
endfunction()

# Windows 7 SP1 is the oldest system the programs run on; anything newer is
# looked up at run time. Both trees say so, for the few Windows types that
# portable code takes from its own header.
add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601)

if(DRZ_WINDOWS)
  # One static executable per program; no runtime DLLs to ship. The C/C++
  # runtime is linked statically, and so are zlib, libpng, libjpeg and FreeType:
  # a user's Windows has none of them. The platform files put import libraries first
  # in the search (the toolchain file cannot change that, they are read after
  # it), so the search takes archives only; an import library that an older
  # configuration cached is searched again.
  add_link_options(-static -static-libgcc -static-libstdc++)
  # A Release program ships without its symbol table and without the debug
  # information the static libraries bring along (a third of drizsave.scr,
  # more than half of qvupdate.exe); a Debug tree keeps both.
  add_link_options($<$<CONFIG:Release>:-s>)
  set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
  set(ZLIB_USE_STATIC_LIBS ON)
  foreach(cached ZLIB_LIBRARY_RELEASE ZLIB_LIBRARY_DEBUG PNG_LIBRARY_RELEASE PNG_LIBRARY_DEBUG JPEG_LIBRARY_RELEASE
                 JPEG_LIBRARY_DEBUG)
    if("${${cached}}" MATCHES "\\.dll\\.a$")
      unset(${cached} CACHE)
    endif()
  endforeach()
  add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX)
  # Float arithmetic on SSE2 in single and double precision, as the Linux
  # build computes it, so that one seed draws one picture on both systems;
  # the x87 default of i686 keeps extended precision between steps and
  # rounds differently. Windows may call a callback (window procedure, thread,
  # installer action) on a 4-byte aligned stack: every function realigns its
  # own, as the 16-byte SSE spills need.
  add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-msse2;-mfpmath=sse;-mstackrealign>")
  include(WineTestBed)
endif()

# The ctest resource lock of every test that shows a window or reads the
# screen: such tests share the one test display, where a window shown by one
# takes the activation (which ends a full-screen saver run) or covers what
# another photographs.
set(DRZ_DISPLAY_LOCK display)

# drz_add_gtest(name SOURCES... LIBS... [LOCKS lock...])
# A GoogleTest program registered with ctest. Native programs have their cases
# discovered one by one; Windows programs run whole under Wine through the
# crosscompiling emulator, so test listing needs no Wine at build time.
function(drz_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LOCKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} drz_gtest drz_test_includes drz_warnings)
  if(DRZ_NATIVE)
    include(GoogleTest)
    if(ARG_LOCKS)
      gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30 PROPERTIES LABELS native RESOURCE_LOCK "${ARG_LOCKS}")
    else()
      gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30 PROPERTIES LABELS native)
    endif()
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS win FIXTURES_REQUIRED wine_bed)
    if(ARG_LOCKS)
      set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${ARG_LOCKS}")
    endif()
  endif()
endfunction()

# Adds every subfolder of the current folder that has a CMakeLists.txt, in name
# order, so that each subsystem keeps its tests, tools or benchmarks in a
# folder of its own.
function(drz_add_subfolders)
  file(GLOB entries LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT entries)
  foreach(entry ${entries})
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${entry}" AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${entry}/CMakeLists.txt")
      add_subdirectory(${entry})
    endif()
  endforeach()
endfunction()
