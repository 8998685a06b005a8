#!/usr/bin/env bash
# A soak: seeded random play for hours. Runs seed after seed for FRAMES frames each (one process per
# seed, so resident memory at its start and end shows any growth) until HOURS have passed, and stops at
# the first broken invariant. Each seed's summary line goes to stdout.
# Usage: scripts/soak.sh BUILD_DIR [HOURS] [FRAMES_PER_SEED] [FIRST_SEED]   (defaults 4, 500000, 1000)
set -euo pipefail
cd "$(dirname "$0")/.."
build="$1"
hours="${2:-4}"
frames="${3:-500000}"
seed="${4:-1000}"
end=$(($(date +%s) + ${hours%.*} * 3600))
while [ "$(date +%s)" -lt "$end" ]; do
  bash scripts/monkey.sh "$build" "$frames" "$seed"
  seed=$((seed + 1))
done
