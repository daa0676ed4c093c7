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

add_library(drz_warnings INTERFACE)
target_compile_options(drz_warnings INTERFACE
  -Wall -Wextra -Werror -Wshadow -Wnon-virtual-dtor -Wconversion -Wsign-conversion)

option(DRZ_SANITIZE "AddressSanitizer and UndefinedBehaviorSanitizer in native Debug builds" ON)
option(DRZ_FUZZ "build libFuzzer targets (needs clang)" OFF)
if(DRZ_NATIVE AND DRZ_SANITIZE AND CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(DRZ_WINDOWS)
  # One static executable per program; no runtime DLLs to ship.
  add_link_options(-static -static-libgcc -static-libstdc++)
  add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0501 WINVER=0x0501)
  include(WineTestBed)
endif()

# drz_add_gtest(name SOURCES... LIBS... [WINE_LOCKS lock...])
# A GoogleTest program registered with ctest. Native programs have their cases
# discovered one by one; Windows programs run whole under Wine through the
# crosscompiling emulator, so test listing needs no Wine at build time.
function(drz_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LOCKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} drz_gtest drz_warnings)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  if(DRZ_NATIVE)
    include(GoogleTest)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30 PROPERTIES LABELS native)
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
