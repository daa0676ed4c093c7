#!/usr/bin/env bash
# Installs what is missing, builds the Windows programs and starts the saver
# full screen under Wine: on $DISPLAY when there is one (any key, click or
# mouse movement ends it), otherwise on a private Xvfb for a few seconds,
# leaving a screenshot whose path it prints. The saver runs in a Wine prefix
# of its own (build/run/prefix), never the test bed's, so it shows the
# settings the user chose and nothing that a test left behind.
#   run.sh --linux [FLAG...]
# runs the Linux program (drizzlet) instead, with the flags given: in
# a window of its own on $DISPLAY, or on a private Xvfb for a few seconds,
# leaving a screenshot whose path it prints.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"

if [ "${1:-}" = --linux ]; then
  shift
  "$here/scripts/build.sh" linux >"$here/build/build-run-linux.log" 2>&1 ||
    { tail -n 40 "$here/build/build-run-linux.log"; exit 1; }
  drizzlet="$here/build/linux/src/xhack/drizzlet"
  if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1 </dev/null; then
    exec "$drizzlet" "$@"
  fi
  seconds=${DRZ_RUN_SECONDS:-8}
  screenshot="$here/build/drizzlet-screenshot.png"
  bed="$here/build/run-linux"
  "$here/scripts/xserver.sh" start "$bed" xvfb "${DRZ_RUN_SCREEN:-1280x720x24}"
  trap '"$here/scripts/xserver.sh" stop "$bed"' EXIT
  export DISPLAY=":$(cat "$bed/display")"
  "$drizzlet" -root "$@" &
  program=$!
  sleep "$seconds"
  import -window root "$screenshot"
  kill -TERM "$program"
  wait "$program" || true
  echo "drizzlet ran for $seconds seconds on a private display; screenshot: $screenshot"
  exit 0
fi
"$here/scripts/build.sh" win >"$here/build/build-run.log" 2>&1 || { tail -n 40 "$here/build/build-run.log"; exit 1; }
bed="$here/build/run"
saver="$here/build/win/drizsave.scr"
export WINEPREFIX="$bed/prefix" WINEDEBUG="${WINEDEBUG:--all}" WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree=;mshtml=}"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1 </dev/null; then
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "run: creating the Wine prefix $WINEPREFIX"
    mkdir -p "$bed"
    wineboot -i </dev/null >"$bed/wineboot.log" 2>&1 || true
    wineserver -w
  fi
  wine "$saver" /s
  exit 0
fi

seconds=${DRZ_RUN_SECONDS:-8}
screenshot="$here/build/drizsave-screenshot.png"
# The test bed's script starts a private display and the prefix's server.
"$here/scripts/winebed.sh" start "$bed" "${DRZ_RUN_SCREEN:-1280x720x24}" >/dev/null
trap '"$here/scripts/winebed.sh" stop "$bed"' EXIT
DISPLAY=":$(cat "$bed/display")" wine "$saver" /s &
sleep "$seconds"
DISPLAY=":$(cat "$bed/display")" import -window root "$screenshot"
echo "drizsave ran for $seconds seconds on a private display; screenshot: $screenshot"
