#!/usr/bin/env bash
# Builds the browser edition into build-web/ and serves it on 127.0.0.1 for a player to open.
#   bash scripts/web.sh [--no-serve] [--port N] [--data DIR]
# --data packs an already generated dat/ tree (a desktop build's) instead of building the generator.
# The art, sound and music come from the desktop build's generator (build/), the libraries from
# scripts/web_libs.sh (built once and kept outside the clone).
set -euo pipefail
cd "$(dirname "$0")/.."
# Emscripten's tools load Debian's JavaScript modules; a Node.js from elsewhere does not look there.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# A Node.js with its own fetch would have Emscripten's test programs fetch their code by URL and fail.
if node --no-experimental-fetch -e '' 2>/dev/null; then
  export NODE_OPTIONS="--no-experimental-fetch${NODE_OPTIONS:+ $NODE_OPTIONS}"
fi
serve=1
port=8080
data=""
while [ $# -gt 0 ]; do
  case "$1" in
    --no-serve) serve=0 ;;
    --port) port=$2; shift ;;
    --data) data=$2; shift ;;
    *) echo "usage: bash scripts/web.sh [--no-serve] [--port N] [--data DIR]" >&2; exit 2 ;;
  esac
  shift
done
bash scripts/deps.sh --web
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"

# The generated data tree, from the desktop build (only the generator and the data are built here).
if [ -z "$data" ]; then
  cmake -S . -B build -G Ninja >/dev/null
  nice -n 5 cmake --build build --target assets hand_data
  data=build/dat
fi
prefix=$(bash scripts/web_libs.sh | tail -n 1)

# What the page packs: the built data tree, with the shipped saves from the sources (whatever a run of
# the desktop build has saved beside it).
pack=build-web/pack/dat
rm -rf build-web/pack
mkdir -p "$pack"
cp -a "$data/." "$pack/"
rm -rf "$pack/config" "$pack/list"
cp -a dat/config dat/list "$pack/"
find "$pack" -name '*.tmp*' -delete

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
  -DPOLARIM_WEB_LIBS="$prefix" -DPOLARIM_WEB_DATA="$PWD/$pack" >/dev/null
rm -f build-web/polarim.js  # the data is packed at link time: always pack it afresh
nice -n 5 cmake --build build-web -j "$(nproc)"
echo "The browser edition is in build-web/ (index.html, polarim.js, polarim.wasm, polarim.data)."

if [ "$serve" -eq 1 ]; then
  echo "Open http://127.0.0.1:$port/ (Ctrl+C ends the server)."
  exec python3 scripts/web_serve.py build-web "$port"
fi
