#!/usr/bin/env bash
# Starts or stops the Wine test bed: an Xvfb display of its own and a
# persistent wineserver for the build's Wine prefix, so that the test programs
# that follow do not each pay for a server start.
#   winebed.sh start BED [WIDTHxHEIGHTxDEPTH]
#   winebed.sh stop BED
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
action=$1 bed=$2 screen=${3:-1024x768x24}
export WINEPREFIX="$bed/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="

start() {
  mkdir -p "$bed"
  stop_quietly
  # The display's number is left in $bed/display, where wine-run reads it.
  "$here/xserver.sh" start "$bed" xvfb "$screen"
  local n
  n=$(cat "$bed/display")
  export DISPLAY=":$n"
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "winebed: creating the Wine prefix"
    wineboot -i </dev/null >"$bed/wineboot.log" 2>&1 || true
    wineserver -w
  fi
  # Fails harmlessly when a server for the prefix is still running.
  wineserver -p </dev/null >/dev/null 2>&1 || true
  # Xvfb runs no window manager: with managed windows Wine waits two seconds
  # for one whenever an active window is destroyed. The bed's windows are
  # left unmanaged, as a full-screen saver's would be anyway.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1 || true
  # The first Wine program of a session starts the system's background
  # processes, which keep the file descriptors they inherit. Start them here,
  # on /dev/null, so that no test's output pipe stays open after the test.
  wineboot </dev/null >>"$bed/wineboot.log" 2>&1 || true
  echo "winebed: display :$n, prefix $WINEPREFIX"
}

stop_quietly() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  "$here/xserver.sh" stop "$bed"
}

case "$action" in
  start) start ;;
  stop) stop_quietly ;;
  *) echo "usage: $0 start|stop BED [SCREEN]" >&2; exit 2 ;;
esac
