#!/usr/bin/env bash
# Builds the fuzz target with clang and runs every data-file reader for a fixed time from its seeds in
# fuzz/corpus/<reader>/. A finding fails the run; the input is copied to fuzz/regressions/<reader>/,
# where the normal test suite replays it once it is committed.
# Usage: scripts/fuzz.sh [SECONDS_PER_READER]   (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
dir=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOLARIM_FUZZ=ON \
  -DPOLARIM_TESTS=OFF -DPOLARIM_BENCH=OFF -DPOLARIM_ASSETS=OFF ${POLARIM_FUZZ_CMAKE_ARGS:-} >/dev/null
cmake --build "$dir" --target fuzz_data_files

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The target writes each input to a file: memory-backed storage keeps that cheap.
if [ -z "${TMPDIR:-}" ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One reader per core at a time: each fuzzer is single-threaded.
jobs=$(nproc)
fuzz_reader() {
  local corpus="$1" reader
  reader=$(basename "$corpus")
  mkdir -p "$work/$reader/corpus" "$work/$reader/found"
  echo "fuzz: $reader for ${seconds}s"
  # A fixed seed keeps a run repeatable; -rss_limit_mb catches runaway memory.
  if ! POLARIM_FUZZ_READER="$reader" "$dir/fuzz_data_files" -seed=1 -max_total_time="$seconds" \
    -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 -artifact_prefix="$work/$reader/found/" \
    "$work/$reader/corpus" "$corpus" >"$work/$reader/log" 2>&1; then
    tail -n 40 "$work/$reader/log" >&2
    for found in "$work/$reader/found"/*; do
      [ -e "$found" ] || continue
      name="$(basename "$found")"
      cp "$found" "fuzz/regressions/$reader/$name"
      echo "fuzz: $reader failed on fuzz/regressions/$reader/$name (commit it with the fix)" >&2
    done
    touch "$work/failed"
  else
    grep -E 'stat::number_of_executed_units' "$work/$reader/log" | sed "s/^/$reader: /" || true
  fi
}
for corpus in fuzz/corpus/*/; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 0.2; done
  fuzz_reader "$corpus" &
done
wait
[ ! -e "$work/failed" ]
