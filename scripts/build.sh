#!/usr/bin/env bash
# Configures and builds both trees: build/native (clang, Debug with
# AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer targets) and
# build/win (the Windows programs and their tests, cross-compiled).
#   build.sh [native|win|all]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
which=${1:-all}
jobs=${DRZ_JOBS:-$(nproc)}

if [ "$which" = all ] || [ "$which" = native ]; then
  [ -f "$here/build/native/CMakeCache.txt" ] ||
    CC=clang CXX=clang++ cmake -S "$here" -B "$here/build/native" -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build "$here/build/native" -j"$jobs"
fi
if [ "$which" = all ] || [ "$which" = win ]; then
  [ -f "$here/build/win/CMakeCache.txt" ] ||
    cmake -S "$here" -B "$here/build/win" -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-i686.cmake" \
      -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$here/build/win" -j"$jobs"
fi
