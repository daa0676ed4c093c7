#!/usr/bin/env bash
# Runs the crash test's full-folder case with the saver copied onto a file
# system that has no room left once the saver is on it: a tmpfs of the
# saver's size (in whole pages), filled up by a filler file. Mounting needs
# root, as the test machines have.
#   full_folder.sh WINE_RUN CRASH_TEST SAVER WORK
set -euo pipefail
wine_run=$1 crash_test=$2 saver=$3 work=$4
folder="$work/full"
mkdir -p "$folder"
mountpoint -q "$folder" && umount "$folder"
trap 'umount "$folder"' EXIT
pages=$(( ($(stat -c %s "$saver") + 4095) / 4096 + 1 ))
mount -t tmpfs -o "size=$((pages * 4096)),mode=0755" drizzlet-full "$folder"
cp "$saver" "$folder/"
dd if=/dev/zero of="$folder/filler" bs=512 2>/dev/null || true
if [ "$(df --output=avail -B1 "$folder" | tail -1 | tr -d ' ')" != 0 ]; then
  echo "full_folder: the folder still has room" >&2
  exit 1
fi
"$wine_run" "$crash_test" "$folder/$(basename "$saver")" --gtest_filter='*FullFolder*'
