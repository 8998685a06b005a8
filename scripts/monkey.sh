#!/usr/bin/env bash
# Seeded random play in the replay runner: each seed for FRAMES frames, invariants checked after every
# frame, from an empty working folder over a copy of the built data. Fails on the first broken invariant
# (exit code 3, with the frame and the rule) or anything else going wrong, and when a file appears in
# the working folder.
# Usage: scripts/monkey.sh BUILD_DIR FRAMES SEED... [-- RUNNER_OPTIONS...]
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(cd "$1" && pwd)"
frames="$2"
shift 2
seeds=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  seeds+=("$1")
  shift
done
[ "${1:-}" = "--" ] && shift
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for seed in "${seeds[@]}"; do
  rm -rf "$work/dat" "$work/cwd"
  cp -r "$build/dat" "$work/dat"
  mkdir "$work/cwd"
  code=0
  (cd "$work/cwd" && "$build/polarim-replay" --frames "$frames" --monkey "$seed" --seed "$seed" \
    --data "$work/dat" "$@") >"$work/log" 2>&1 || code=$?
  grep '^polarim-replay: monkey' "$work/log" || true
  if [ "$code" -ne 0 ]; then
    echo "monkey seed $seed: exit code $code" >&2
    grep -v '^polarim-replay: monkey' "$work/log" | tail -n 30 >&2
    status=1
  fi
  if [ -n "$(ls -A "$work/cwd")" ]; then
    echo "monkey seed $seed: files written in the working folder: $(ls -A "$work/cwd")" >&2
    status=1
  fi
done
exit $status
