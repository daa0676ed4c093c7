#!/usr/bin/env bash
# Starts or stops a private X server, the one way every script and test of
# this project gets one: Xvfb with one screen, or Xorg with a configuration of
# the caller's (the dummy video driver, for display modes that really change
# and for several monitors). The server picks a free display number itself
# (-displayfd), so servers that other test runs start at the same moment never
# take the same one, and it writes the number only once it accepts clients.
#   xserver.sh start FOLDER xvfb WIDTHxHEIGHTxDEPTH [SERVER-ARGUMENT...]
#   xserver.sh start FOLDER xorg CONFIG [SERVER-ARGUMENT...]
#   xserver.sh stop FOLDER
# FOLDER keeps what the caller reads and what stop needs: display (N, of the
# display ":N"), xserver.pid, xserver.log (the server's output) and, for Xorg,
# xorg.log. A start first stops a server that an earlier start left there.
set -euo pipefail

# Xorg on a loaded machine can take many seconds to load its modules.
start_seconds=60
stop_seconds=10

usage() {
  echo "usage: xserver.sh start FOLDER xvfb SCREEN|xorg CONFIG [SERVER-ARGUMENT...] | stop FOLDER" >&2
  exit 2
}

# Whether the process runs. A server ends as a zombie where nothing reaps
# orphans, which counts as ended.
running() {
  local state
  state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) || return 1
  [ -n "$state" ] && [ "$state" != Z ]
}

# Polls every 50 ms while the command holds, for up to the seconds; fails
# when it still holds then.
wait_while() {
  local seconds=$1
  shift
  for _ in $(seq $((seconds * 20))); do
    "$@" || return 0
    sleep 0.05
  done
  return 1
}

# Whether the server has not yet written its whole number (read fails on a
# line without its newline).
number_missing() {
  local number
  ! { read -r number <"$folder/displayfd" && [ -n "$number" ]; } 2>/dev/null
}

# Whether the server runs and has not yet written its number.
starting() { running "$1" && number_missing; }

start() {
  local kind=$1 setting=$2 command pid
  shift 2
  case "$kind" in
    xvfb) command=(Xvfb -screen 0 "$setting") ;;
    xorg) command=(Xorg -config "$setting" -logfile "$folder/xorg.log") ;;
    *) usage ;;
  esac
  mkdir -p "$folder"
  stop
  # Detached, with no inherited pipes: ctest waits for every holder of its pipes.
  setsid "${command[@]}" -nolisten tcp -noreset "$@" -displayfd 3 \
    3>"$folder/displayfd" </dev/null >"$folder/xserver.log" 2>&1 &
  pid=$!
  echo "$pid" >"$folder/xserver.pid"
  if ! wait_while "$start_seconds" starting "$pid" || number_missing; then
    echo "xserver: ${command[0]} did not start; its output:" >&2
    cat "$folder/xserver.log" >&2
    stop
    exit 1
  fi
  head -n 1 "$folder/displayfd" >"$folder/display"
  rm -f "$folder/displayfd"
}

# Ends the folder's server: SIGTERM, and SIGKILL when it will not end.
stop() {
  local pid
  [ -f "$folder/xserver.pid" ] || return 0
  pid=$(cat "$folder/xserver.pid")
  kill -TERM "$pid" 2>/dev/null || true
  wait_while "$stop_seconds" running "$pid" || kill -KILL "$pid" 2>/dev/null || true
  rm -f "$folder/xserver.pid" "$folder/display" "$folder/displayfd"
}

[ $# -ge 2 ] || usage
action=$1 folder=$2
shift 2
case "$action" in
  start) [ $# -ge 2 ] || usage; start "$@" ;;
  stop) [ $# -eq 0 ] || usage; stop ;;
  *) usage ;;
esac
