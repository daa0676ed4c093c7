#!/usr/bin/env bash
# Installs what is missing, builds both trees and runs every test: the native
# unit tests and fuzz smoke runs, then the Windows unit, integration and
# end-to-end tests under Wine. Ends with one summary line.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" || exit 1
"$here/scripts/build.sh" all >"$here/build/build.log" 2>&1 || { tail -n 60 "$here/build/build.log"; echo "build failed"; exit 1; }

passed=0 failed=0 status=0
run_tree() {
  local tree=$1 parallel=$2 log="$here/build/ctest-$1.log" line total bad
  (cd "$here/build/$tree" && ctest -j"$parallel" --output-on-failure --timeout 600) >"$log" 2>&1 || status=1
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)
  if [ -z "$line" ]; then
    echo "$tree: ctest gave no result"; tail -n 40 "$log"; status=1; return
  fi
  echo "$tree: $line"
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
  bad=$(sed -E 's/.* ([0-9]+) tests failed.*/\1/' <<<"$line")
  passed=$((passed + total - bad)); failed=$((failed + bad))
  [ "$bad" -eq 0 ] || { sed -n '/The following tests FAILED/,$p' "$log"; failure_output "$log"; }
}
# What each failed test printed (ctest --output-on-failure puts it after the
# test's result line), its last lines, so that a CI log says why.
failure_output() {
  awk 'function flush(i) { for (i = n > 40 ? n - 40 : 0; i < n; i++) print "  | " tail[i % 40]; n = 0 }
       /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / || /The following tests FAILED/ {
         flush(); keep = /\*\*\*(Failed|Timeout|Exception)/; if (keep) { gsub(/\.\.+/, " "); print "  " $0 }; next }
       keep { tail[n++ % 40] = $0 }
       END { flush() }' "$1"
}
run_tree native "${DRZ_JOBS:-$(nproc)}"
run_tree win "${DRZ_WIN_JOBS:-6}"
echo "Tests: $passed passed, $failed failed"
[ "$status" -eq 0 ] && [ "$failed" -eq 0 ]
