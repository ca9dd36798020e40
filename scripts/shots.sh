#!/usr/bin/env bash
# Writes every screen of the game as PNG into build/shots/ (or $1): each row of the table
# below at each screen size, through the real game in a window under xvfb-run (Mesa's
# software GL), on the simulated clock, so the same row gives the same picture on every run.
# A row is: name, level, seed, frames (the last frame if the moment never comes), options;
# a row whose level and seed are "-" gives neither (a challenge brings its own).
# --screenshot-at ends the run at a moment of the game (see app/ShotMoment.h), --press taps
# a button once, --autoplay lets the auto-player play.
#
#   scripts/shots.sh [out-dir]     SHOTS_SIZES="390x844 360x640 844x390" SHOTS_JOBS=4
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/build/shots}"
salvo="${SALVO:-$root/build/native/app/salvo}"
sizes="${SHOTS_SIZES:-390x844 360x640 844x390}"
jobs="${SHOTS_JOBS:-4}"

hunt="--autoplay --strategy hunt"
# name | level | seed | frames | options
table="
title              | 1  | 1 | 30     |
lesson-shooting    | 1  | 1 | 3000   | --press StartButton --screenshot-at turn_started:0+90
lesson-ship-adding | 2  | 1 | 150    | --press StartButton
lesson-merging     | 3  | 1 | 300    | --press StartButton
fleet-shop         | 5  | 2 | 90     | --press StartButton
merge              | 3  | 2 | 450    | $hunt
battle-under-fog   | 4  | 2 | 700    | $hunt
volley-landing     | 4  | 2 | 9000   | $hunt --screenshot-at launch:0+40
hit                | 4  | 2 | 9000   | $hunt --screenshot-at ship_damaged:1+8
sink               | 4  | 2 | 20000  | $hunt --screenshot-at ship_destroyed:1+40
enemy-turn         | 4  | 2 | 9000   | $hunt --screenshot-at turn_started:1+60
stage-change       | 8  | 2 | 40000  | $hunt --screenshot-at stage:2+30
win-with-wheel     | 4  | 2 | 40000  | $hunt --screenshot-at ON_LEVEL_END:true+150
lose               | 21 | 3 | 100000 | --autoplay --strategy random --screenshot-at ON_LEVEL_END:false+120
settings           | 5  | 1 | 60     | --press SettingsButton
challenge-start    | -  | - | 60     | --challenge ?challenge=4-2&turns=9&shots=31
challenge-win      | -  | - | 40000  | $hunt --challenge 4-2 --screenshot-at ON_LEVEL_END:true+150
challenge-beaten   | -  | - | 40000  | $hunt --challenge ?challenge=4-2&turns=99&shots=99 --screenshot-at ON_LEVEL_END:true+150
"

command -v xvfb-run >/dev/null || { echo "shots: xvfb-run is missing (apt-get install xvfb)" >&2; exit 1; }
[ -x "$salvo" ] || { echo "shots: $salvo is not built (make shots builds it)" >&2; exit 1; }
mkdir -p "$out"

run_one() {
  local name="$1" level="$2" seed="$3" frames="$4" options="$5" size="$6"
  local file="$out/$name-$size.png"
  local start=(--level "$level" --seed "$seed")
  [ "$level" != "-" ] || start=()
  # shellcheck disable=SC2086  # the options are words
  if xvfb-run -a -s "-screen 0 ${size}x24" env LIBGL_ALWAYS_SOFTWARE=1 "$salvo" --size "$size" "${start[@]}" \
      --frames "$frames" --screenshot "$file" $options >"$out/$name-$size.log" 2>&1; then
    echo "shots: $file"
  else
    echo "shots: $name at $size failed (see $out/$name-$size.log)" >&2
    return 1
  fi
}
export -f run_one
export out salvo

rows=()
while IFS='|' read -r name level seed frames options; do
  name="$(echo "$name" | xargs)"
  [ -n "$name" ] || continue
  for size in $sizes; do
    rows+=("$name" "$(echo "$level" | xargs)" "$(echo "$seed" | xargs)" "$(echo "$frames" | xargs)"
           "$(echo "$options" | xargs)" "$size")
  done
done <<<"$table"

printf '%s\0' "${rows[@]}" | xargs -0 -n 6 -P "$jobs" bash -c 'run_one "$@"' _
