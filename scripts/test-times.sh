#!/usr/bin/env bash
# Times each step of `make test`, one after the other, and prints a table of wall times.
#
#   scripts/test-times.sh [--clone] [step...]
#
# Steps (the order `make test` runs them): setup native-build native-tests web-build
# web-tests fuzz-build fuzz-tests; all of them when none is named. --clone first clones
# this repository's committed HEAD into a new folder under ${TMPDIR:-/tmp} and times the
# steps there, as CI's first build on a fresh checkout. Pass the machine's limits from
# outside, e.g. for CI's two cores with a cold compiler cache:
#
#   taskset -c 0,1 env JOBS=2 CCACHE_DISABLE=1 scripts/test-times.sh --clone
#
# Each step's output goes to <tree>/build/test-times/<step>.log; a failed step stops the run
# and is marked FAILED. The slowest tests of each test step are listed from CTest's log.
set -uo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
tree="$here"
steps=()
for arg in "$@"; do
  case "$arg" in
    --clone)
      tree="$(mktemp -d "${TMPDIR:-/tmp}/salvo-ci-XXXXXX")"
      git clone -q "$here" "$tree" || exit 1
      ;;
    *) steps+=("$arg") ;;
  esac
done
if [ ${#steps[@]} -eq 0 ]; then
  steps=(setup native-build native-tests web-build web-tests fuzz-build fuzz-tests)
fi

logs="$tree/build/test-times"
mkdir -p "$logs"
echo "tree: $tree  JOBS=${JOBS:-$(nproc)}  cores: $(nproc)  CCACHE_DISABLE=${CCACHE_DISABLE:-}"

now() { date +%s.%N; }
fmt() { awk -v s="$1" 'BEGIN { printf "%d:%04.1f", s / 60, s - 60 * int(s / 60) }'; }

rows=()
total=0
status=0
for step in "${steps[@]}"; do
  start=$(now)
  make -C "$tree" --no-print-directory "$step" >"$logs/$step.log" 2>&1
  rc=$?
  secs=$(awk -v a="$start" -v b="$(now)" 'BEGIN { print b - a }')
  total=$(awk -v a="$total" -v b="$secs" 'BEGIN { print a + b }')
  mark=""
  [ $rc -ne 0 ] && mark="  FAILED (see $logs/$step.log)"
  rows+=("$(printf '%-14s %9s%s' "$step" "$(fmt "$secs")" "$mark")")
  echo "${rows[-1]}"
  if [ $rc -ne 0 ]; then
    status=$rc
    break
  fi
done

echo
echo "step              min:sec"
printf '%s\n' "${rows[@]}"
printf '%-14s %9s\n' "total" "$(fmt "$total")"

# The five longest tests of each test step, from CTest's own timings.
for step in native-tests web-tests fuzz-tests; do
  log="$logs/$step.log"
  [ -f "$log" ] || continue
  echo
  echo "$step, longest:"
  grep -E 'Test +#[0-9]+:' "$log" | sed -E 's/.*Test +#[0-9]+: +([^ ]+) .* ([0-9.]+) sec$/\2 \1/' |
    sort -rn | head -5 | awk '{ printf "  %8.1f s  %s\n", $1, $2 }'
done
exit $status
