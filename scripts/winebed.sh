#!/usr/bin/env bash
# Starts or stops the Wine test bed: an Xvfb display of its own and a
# persistent wineserver for the build's Wine prefix, so that the test programs
# that follow do not each pay for a server start.
#   winebed.sh start BED [WIDTHxHEIGHTxDEPTH]
#   winebed.sh stop BED
set -euo pipefail
action=$1 bed=$2 screen=${3:-1024x768x24}
export WINEPREFIX="$bed/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="

# Starts Xvfb on the first display number that is free. Other test beds may
# start at the same moment, so a display taken in between is skipped too.
start_xvfb() {
  local n pid
  for n in $(seq 90 199); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    # Detached, with no inherited pipes: ctest waits for every holder of its pipes.
    setsid Xvfb ":$n" -screen 0 "$screen" -nolisten tcp -noreset </dev/null >"$bed/xvfb.log" 2>&1 &
    pid=$!
    for _ in $(seq 100); do
      kill -0 "$pid" 2>/dev/null || break
      if [ -e "/tmp/.X11-unix/X$n" ] && DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
        echo "$pid" >"$bed/xvfb.pid"
        display=$n
        return
      fi
      sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
  done
  echo "winebed: Xvfb did not start" >&2
  cat "$bed/xvfb.log" >&2
  exit 1
}

start() {
  mkdir -p "$bed"
  stop_quietly
  local display=""
  start_xvfb
  local n=$display
  echo "$n" >"$bed/display"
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
  if [ -f "$bed/xvfb.pid" ]; then
    kill "$(cat "$bed/xvfb.pid")" 2>/dev/null || true
    rm -f "$bed/xvfb.pid" "$bed/display"
  fi
}

case "$action" in
  start) start ;;
  stop) stop_quietly ;;
  *) echo "usage: $0 start|stop BED [SCREEN]" >&2; exit 2 ;;
esac
