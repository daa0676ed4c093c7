#!/bin/sh
# Runs xdotool on the test display for a Windows test program, which cannot
# wait for a Linux process it starts: it waits for the marker file instead.
#   xinput.sh MARKER XDOTOOL-ARGUMENTS...
marker=$1
shift
xdotool "$@" >/dev/null 2>&1
echo $? >"$marker.tmp"
mv "$marker.tmp" "$marker"
