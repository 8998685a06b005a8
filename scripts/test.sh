#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite,
# then again under AddressSanitizer and UndefinedBehaviorSanitizer with leak checks, seeded random play and
# a comparison of the two builds' replay traces, and last the browser edition in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
# POLARIM_WEB_TEST=0 leaves the browser edition out.
web=${POLARIM_WEB_TEST:-1}
if [ "$web" = "1" ]; then bash scripts/deps.sh --web; else bash scripts/deps.sh; fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
jobs=$(nproc)

bash scripts/build.sh build
# The browser edition builds meanwhile, at a lower priority, in its own process group (ended with this
# script): its first build makes the libraries from source, mostly one configure step at a time, which
# fills the cores the tests below leave idle. It needs the data the Release build has just generated.
web_build=""
if [ "$web" = "1" ]; then
  mkdir -p build-web
  setsid nice -n 10 bash scripts/web.sh --no-serve >build-web/build.log 2>&1 &
  web_build=$!
  trap '[ -z "$web_build" ] || kill -- "-$web_build" 2>/dev/null || true' EXIT
fi
(cd build && ctest --output-on-failure -j "$jobs")

if [ "${POLARIM_SKIP_SANITIZERS:-0}" != "1" ]; then
  bash scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DPOLARIM_SANITIZE=ON -DPOLARIM_BENCH=OFF
  # Leaks fail the run; only system libraries' one-time allocations are suppressed.
  export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
  # The package tests check what is packed, not the code, and run in the Release build.
  (cd build-asan && ctest --output-on-failure -j "$jobs" -E '^Package\.')
  # Seeded random play with the invariants checked every frame, then the committed replays compared
  # between the two builds. Each run is single-threaded, so as many go at a time as there are cores.
  {
    for seed in 1 2 3; do echo "${POLARIM_MONKEY_FRAMES:-20000} $seed"; done
    # A seed that stays in each stage and each boss area, pressing the pause rarely, so every stage and
    # every fight is played for a while.
    for place in stage:1 stage:2 stage:3 stage:4 stage:5 stage:6 boss:1 boss:2 boss:3 boss:4 boss:5 boss:6; do
      echo "${POLARIM_PLACE_MONKEY_FRAMES:-5000} 7 -- --start $place --monkey-stay --monkey-rare-pause"
    done
  } | xargs -P "$jobs" -L 1 bash scripts/monkey.sh build-asan
  bash scripts/compare_builds.sh build build-asan
fi

# Last, the browser edition (built above) played in headless Chromium.
if [ "$web" = "1" ]; then
  status=0
  wait "$web_build" || status=$?
  web_build=""
  if [ "$status" -ne 0 ]; then
    cat build-web/build.log >&2
    echo "the browser edition did not build (exit $status)" >&2
    exit 1
  fi
  bash scripts/web_test.sh --no-build
fi
