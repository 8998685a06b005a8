#!/usr/bin/env bash
# Builds the browser edition and tests it in headless Chromium against the desktop replay runner's
# pictures (see scripts/web_test.py). Needs the desktop build in build/ (for polarim-replay).
#   bash scripts/web_test.sh [--data DIR]     (--data as for scripts/web.sh)
#   bash scripts/web_test.sh --no-build       (tests build-web/ as it stands)
# The pictures of both editions and the figures are left in build-web/test/.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-web/test
if [ "${1:-}" = "--no-build" ]; then
  [ -f build-web/polarim.wasm ] || { echo "web_test: build-web/ holds no browser edition" >&2; exit 2; }
else
  bash scripts/web.sh --no-serve "$@"
fi
[ -x build/polarim-replay ] || cmake --build build --target polarim-replay
# Debian's own Python: the test needs nothing beyond its standard library.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$python" scripts/web_test.py --web build-web \
  --replay build/polarim-replay --out "$out"
