#!/usr/bin/env bash
# Runs every committed replay (tests/replays/*.txt) in two builds and compares their traces: the same
# input, data and seed must give the same trace in a Release and a sanitizer build. A difference points
# at undefined behaviour or a read of uninitialised memory. A replay's header lines set up its run:
# "# options: ..." names the runner options it is played with (such as --start boss:3), and
# "# unlocked: F,F,F,F,F,F" the unlock flags its data tree starts with. With SHOTS_EVERY=N in the
# environment, every Nth frame's screenshot is compared as well (a drawing change must keep the pictures).
# Usage: [SHOTS_EVERY=N] scripts/compare_builds.sh BUILD_A BUILD_B
set -euo pipefail
cd "$(dirname "$0")/.."
a="$(cd "$1" && pwd)"
b="$(cd "$2" && pwd)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for script in tests/replays/*.txt; do
  # Long enough to play the whole script and a little after it.
  last=$(sed 's/#.*//' "$script" | awk '{ split($1, r, "-"); v = (r[2] != "" ? r[2] : r[1]) + 0; if (v > m) m = v } END { print m + 0 }')
  frames=$((last + 120))
  read -r -a options <<<"$(sed -n 's/^# options: *//p' "$script" | head -n 1)"
  unlocked=$(sed -n 's/^# unlocked: *//p' "$script" | head -n 1)
  shots=()
  if [ -n "${SHOTS_EVERY:-}" ]; then
    for ((f = SHOTS_EVERY; f < frames; f += SHOTS_EVERY)); do shots+=(--shot "$f:SIDE/$f.png"); done
  fi
  # The two builds play side by side, each over its own copy of the data.
  for side in a b; do
    build=$a
    [ $side = b ] && build=$b
    (
      rm -rf "$work/dat-$side"
      cp -r "$build/dat" "$work/dat-$side"
      rm -rf "$work/shots-$side" && mkdir -p "$work/shots-$side"
      [ -n "$unlocked" ] && printf '/1,2,3,4,5,6\r\n%s\r\n' "$unlocked" >"$work/dat-$side/list/select.lst"
      "$build/polarim-replay" --frames "$frames" --input "$script" --data "$work/dat-$side" \
        --trace "$work/$side.tsv" "${options[@]}" "${shots[@]/SIDE/$work/shots-$side}" >/dev/null 2>&1 || true
    ) &
  done
  wait
  if cmp -s "$work/a.tsv" "$work/b.tsv"; then
    echo "same trace: $script ($frames frames${options[*]:+, ${options[*]}})"
  else
    echo "traces differ: $script" >&2
    diff "$work/a.tsv" "$work/b.tsv" | head -n 6 >&2 || true  # diff's own status would end the run here
    status=1
  fi
  if [ ${#shots[@]} -gt 0 ]; then
    differ=0
    for shot in "$work"/shots-a/*.png; do
      cmp -s "$shot" "$work/shots-b/$(basename "$shot")" || differ=$((differ + 1))
    done
    taken=$(ls "$work"/shots-a | wc -l)
    # A run that ends early takes fewer; both builds must take the same ones.
    if [ $differ -eq 0 ] && [ "$taken" -eq "$(ls "$work"/shots-b | wc -l)" ]; then
      echo "same pictures: $script ($taken screenshots)"
    else
      echo "pictures differ: $script ($differ of $taken screenshots)" >&2
      status=1
    fi
  fi
done
exit $status
