#!/usr/bin/env bash
# Builds the browser edition and tests it in headless Chromium against the desktop replay runner's
# pictures (see scripts/web_test.py). Needs the desktop build in build/ (for polarim-replay).
#   bash scripts/web_test.sh [OUT_DIR]     (the pictures and the runner's input are left in OUT_DIR)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build-web/test}"
bash scripts/web.sh --no-serve
[ -x build/polarim-replay ] || cmake --build build --target polarim-replay
# Debian's own Python: the test needs nothing beyond its standard library.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$python" scripts/web_test.py --web build-web \
  --replay build/polarim-replay --out "$out"
