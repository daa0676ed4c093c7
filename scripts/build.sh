#!/usr/bin/env bash
# Configures and builds both trees: build/native (clang, Debug with
# AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer targets) and
# build/win (the Windows programs and their tests, cross-compiled); with
# "linux", an optimised native tree build/linux with only the Linux program,
# and its Debian package (build/linux/drizzlet_<version>_<arch>.deb).
#   build.sh [native|win|all|linux]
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
if [ "$which" = linux ]; then
  [ -f "$here/build/linux/CMakeCache.txt" ] ||
    CC=clang CXX=clang++ cmake -S "$here" -B "$here/build/linux" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$here/build/linux" -j"$jobs" --target drizzlet drizzlet_xml drizzlet_changelog
  (cd "$here/build/linux" && cpack -G DEB -B "$here/build/linux" >/dev/null)
  echo "package: $(ls "$here"/build/linux/drizzlet_*.deb)"
fi
