#!/usr/bin/env bash
# A soak: seeded random play for hours. Runs seed after seed for FRAMES frames each (one process per
# seed, so resident memory at its start and end shows any growth) until HOURS have passed, and stops at
# the first broken invariant. Each seed's summary line goes to stdout. The seeds take turns at the
# title's route, each of the six stages and each of the six boss areas (staying there, the pause pressed
# rarely).
# Usage: scripts/soak.sh BUILD_DIR [HOURS] [FRAMES_PER_SEED] [FIRST_SEED]   (defaults 4, 500000, 1000)
set -euo pipefail
cd "$(dirname "$0")/.."
build="$1"
hours="${2:-4}"
frames="${3:-500000}"
seed="${4:-1000}"
end=$(($(date +%s) + ${hours%.*} * 3600))
places=("" stage:1 stage:2 stage:3 stage:4 stage:5 stage:6 boss:1 boss:2 boss:3 boss:4 boss:5 boss:6)
while [ "$(date +%s)" -lt "$end" ]; do
  place=${places[$((seed % ${#places[@]}))]}
  if [ -z "$place" ]; then
    bash scripts/monkey.sh "$build" "$frames" "$seed"
  else
    bash scripts/monkey.sh "$build" "$frames" "$seed" -- --start "$place" --monkey-stay --monkey-rare-pause
  fi
  seed=$((seed + 1))
done
