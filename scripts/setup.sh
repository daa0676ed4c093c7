#!/usr/bin/env bash
# Installs everything the two builds and the Wine test bed need on a Debian 12
# machine, as root, skipping what is already there; then cross-builds libpng,
# libjpeg-turbo and FreeType from Debian's source packages into a prefix inside
# the build tree.
# Safe to run again: every step checks first.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
deps_prefix="$here/build/deps/i686-w64-mingw32"

native_packages=(
  cmake make g++ clang libclang-rt-14-dev pkg-config file
  libgtest-dev googletest libbenchmark-dev
  zlib1g-dev libpng-dev libjpeg62-turbo-dev libgl-dev libglu1-mesa-dev libfreetype-dev
  libx11-dev libgl1-mesa-dri libglx-mesa0 xvfb
  fonts-dejavu-core fonts-courier-prime fonts-sawarabi-gothic fonts-dseg fonts-klaudia-berenika
)
# The Linux program and its tests: X11 and GLX headers, Mesa's GLX and
# software driver, Debian's XScreenSaver, lintian for the package, perf for
# profiling.
linux_packages=(
  libx11-dev libxinerama-dev libgl1-mesa-dri libglx-mesa0 mesa-utils
  xscreensaver xscreensaver-data lintian linux-perf
)
cross_packages=(
  g++-mingw-w64-i686 binutils-mingw-w64-i686 mingw-w64-tools libz-mingw-w64-dev dpkg-dev
)
wine_packages=(
  wine wine32:i386 wine64 xvfb xauth
  libgl1:i386 libglx-mesa0:i386 libgl1-mesa-dri:i386
  xdotool imagemagick x11-apps x11-utils python3
  xserver-xorg-core xserver-xorg-video-dummy libxrandr2:i386 libxinerama1:i386
)
# The Windows Installer package and the signing of what ships.
package_packages=(
  msitools wixl osslsigncode openssl
)

missing=()
want() {
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
}

# Source entries for apt-get source, derived from the machine's own binary
# entries (the same URIs, suites and components, whatever mirror the machine
# is set up for): each enabled deb822 stanza of Types "deb" in a .sources
# file (comments dropped), and each one-line "deb" entry of sources.list and
# the .list files. The file of the derived entries itself is left out.
source_entries() {
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && [ "$file" != "$1" ] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Enabled:[ \t]*no/ { next }
         /(^|\n)Types:[^\n]*(^|[ \t])deb([ \t]|\n|$)/ {
           gsub(/\n#[^\n]*/, ""); sub(/^#[^\n]*\n/, "")
           sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$file"
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    sed -n 's/^[ \t]*deb[ \t]\+/Types: deb-src\nOne-line: /p' "$file" | awk '
      /^One-line:/ {
        sub(/^One-line: /, ""); options = ""
        if ($1 ~ /^\[/) { while ($1 !~ /\]$/) { options = options " " $1; $1 = ""; $0 = $0 } options = options " " $1; $1 = ""; $0 = $0 }
        n = split($0, f, " "); printf "URIs: %s\nSuites: %s\nComponents:", f[1], f[2]
        for (i = 3; i <= n; i++) printf " %s", f[i]
        printf "\n"
        if (options ~ /signed-by=/) { s = options; sub(/.*signed-by=/, "", s); sub(/[ \]].*/, "", s); printf "Signed-By: %s\n", s }
        printf "\n"; next }
      { print }'
  done
}

ensure_sources() {
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
  fi
  local list=/etc/apt/sources.list.d/drizzlet-src.sources wanted
  wanted=$(source_entries "$list")
  if [ -z "$wanted" ]; then
    echo "setup: no binary apt sources to derive source entries from" >&2
    return
  fi
  if [ ! -f "$list" ] || [ "$(cat "$list")" != "$wanted" ]; then
    printf '%s\n' "$wanted" >"$list"
    rm -f /var/lib/apt/lists/*_Sources* 2>/dev/null || true
  fi
}

install_packages() {
  ensure_sources
  want "${native_packages[@]}" "${linux_packages[@]}" "${cross_packages[@]}" "${wine_packages[@]}" "${package_packages[@]}"
  local have_sources
  have_sources=$(ls /var/lib/apt/lists/ 2>/dev/null | grep -c '_Sources' || true)
  if [ ${#missing[@]} -gt 0 ] || [ "$have_sources" -eq 0 ]; then
    echo "setup: installing ${missing[*]:-source lists}"
    apt-get update -qq
    if [ ${#missing[@]} -gt 0 ]; then
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    fi
  fi
}

# Builds one CMake project for i686-w64-mingw32 into the shared prefix.
cross_build() {
  local src=$1; shift
  local out="$here/build/deps/work/$(basename "$src")-build"
  cmake -S "$src" -B "$out" -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-i686.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps_prefix" "$@" >/dev/null
  cmake --build "$out" -j"$(nproc)" >/dev/null
  cmake --install "$out" >/dev/null
}

# Unpacks a Debian source package (with Debian's patches applied) and prints its
# folder. The newest version is tried first; a mirror that lacks its files (seen
# with security updates) falls back to the release's own version.
fetch_source() {
  local package=$1 work="$here/build/deps/work" suite
  mkdir -p "$work"
  if ! ls -d "$work/$package"-*/ >/dev/null 2>&1; then
    for suite in "" /bookworm-updates /bookworm; do
      ( cd "$work" && apt-get source -qq "$package$suite" >/dev/null 2>&1 ) && break
    done
  fi
  ls -d "$work/$package"-*/ | head -n 1 | sed 's|/$||'
}

cross_libraries() {
  if [ ! -f "$deps_prefix/lib/libpng16.a" ] && [ ! -f "$deps_prefix/lib/libpng.a" ]; then
    echo "setup: cross-building libpng from Debian's source package"
    local png; png=$(fetch_source libpng1.6)
    cross_build "$png" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
      -DZLIB_LIBRARY=/usr/i686-w64-mingw32/lib/libz.a -DZLIB_INCLUDE_DIR=/usr/i686-w64-mingw32/include
  fi
  if [ ! -f "$deps_prefix/lib/libjpeg.a" ]; then
    echo "setup: cross-building libjpeg-turbo from Debian's source package"
    local jpeg; jpeg=$(fetch_source libjpeg-turbo)
    cross_build "$jpeg" -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
  fi
  # FreeType with no optional library but zlib, whose search would otherwise
  # find the import library of zlib's DLL before the static one.
  if [ ! -f "$deps_prefix/lib/libfreetype.a" ]; then
    echo "setup: cross-building FreeType from Debian's source package"
    local freetype; freetype=$(fetch_source freetype)
    cross_build "$freetype" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
      -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON \
      -DZLIB_LIBRARY=/usr/i686-w64-mingw32/lib/libz.a -DZLIB_INCLUDE_DIR=/usr/i686-w64-mingw32/include
  fi
}

if [ "$(id -u)" -eq 0 ]; then
  install_packages
else
  echo "setup: not root, assuming the packages are installed"
fi
cross_libraries
