#!/usr/bin/env bash
# Builds the libraries the browser edition links (SDL2 and its image, mixer and font libraries, with zlib,
# libpng, FreeType, Ogg and Vorbis under them) from Debian's source packages with Emscripten, into a
# prefix kept outside the clone and keyed by the package versions: a second build reuses it at once.
# Every optional codec and feature the game does not use is left out.
# Prints the prefix on its last line of standard output.
set -euo pipefail
cd "$(dirname "$0")/.."
# Emscripten's tools load Debian's JavaScript modules; a Node.js from elsewhere does not look there.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# A Node.js with its own fetch would have Emscripten's test programs fetch their code by URL and fail.
if node --no-experimental-fetch -e '' 2>/dev/null; then
  export NODE_OPTIONS="--no-experimental-fetch${NODE_OPTIONS:+ $NODE_OPTIONS}"
fi

sources=(zlib libpng1.6 freetype libogg libvorbis libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf)
jobs=$(nproc)

cache="${XDG_CACHE_HOME:-$HOME/.cache}/polarim-web"
downloads="$cache/sources"
mkdir -p "$downloads"
[ -n "$(apt-cache showsrc zlib 2>/dev/null)" ] || bash scripts/web_sources.sh >&2

# The newest version of a source package that the archive serves (a security update may be listed
# where the mirror does not carry its sources); downloaded once and kept.
fetch_source() {
  local name=$1 v
  for v in $(apt-cache showsrc "$name" 2>/dev/null | awk '/^Version:/ { print $2 }' | sort -rV | uniq); do
    if [ -f "$downloads/${name}_${v#*:}.fetched" ] ||
      (cd "$downloads" && apt-get source -qq --download-only "$name=$v" >/dev/null 2>&1 &&
        touch "${name}_${v#*:}.fetched"); then
      echo "$v"
      return 0
    fi
  done
  return 1
}

key=""
declare -A versions
for s in "${sources[@]}"; do
  v=$(fetch_source "$s") || { echo "web_libs: the source of $s could not be fetched" >&2; exit 1; }
  versions[$s]=$v
  key="$key$s=$v;"
done
# Raise the recipe number whenever the way the libraries are configured changes.
recipe=2
key="$key$(emcc --version | head -n 1);recipe=$recipe"
hash=$(printf '%s' "$key" | sha256sum | cut -c1-16)
prefix="$cache/$hash"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# A library already built into the prefix by an interrupted run is kept (its stamp says so).
work="$cache/work-$hash"
mkdir -p "$work" "$prefix"
echo "web_libs: building the libraries into $prefix" >&2
for s in "${sources[@]}"; do
  v=${versions[$s]}
  [ -f "$prefix/.built-$s" ] && continue
  rm -rf "$work/$s"
  mkdir -p "$work/$s"
  (cd "$work/$s" && dpkg-source --no-check -x "$downloads/${s}_${v#*:}.dsc" >/dev/null)
done

src_dir() { find "$work/$1" -maxdepth 1 -mindepth 1 -type d | head -n 1; }
built() { [ -f "$prefix/.built-$1" ]; }
stamp() { touch "$prefix/.built-$1"; }

# Libraries and headers are searched in the prefix as well as in Emscripten's own system root. The
# configure checks' test programs run under plain Node.js (emcmake's default passes an option that
# newer Node.js refuses).
cmake_lib() {
  local dir=$1
  shift
  emcmake cmake -S "$dir" -B "$dir/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=BOTH -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=BOTH \
    -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=BOTH -DCMAKE_POLICY_DEFAULT_CMP0074=NEW \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" "$@" >&2
  nice -n 5 cmake --build "$dir/build-web" -j "$jobs" >&2
  cmake --install "$dir/build-web" >&2
}

if ! built zlib; then
  (cd "$(src_dir zlib)" && CFLAGS="-O2" emconfigure ./configure --static --prefix="$prefix" >&2 &&
    nice -n 5 emmake make -j "$jobs" libz.a >&2 && emmake make install >&2)
  stamp zlib
fi
zlib_opts=(-DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a")
if ! built libpng1.6; then
  cmake_lib "$(src_dir libpng1.6)" "${zlib_opts[@]}" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DSKIP_INSTALL_PROGRAMS=ON
  stamp libpng1.6
fi
if ! built freetype; then
  # Against the zlib built above: left to itself FreeType compiles its own copy of zlib's inflate, whose
  # symbols then clash with zlib's at the link.
  cmake_lib "$(src_dir freetype)" "${zlib_opts[@]}" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  stamp freetype
fi
if ! built libogg; then
  cmake_lib "$(src_dir libogg)" -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF
  stamp libogg
fi
if ! built libvorbis; then
  cmake_lib "$(src_dir libvorbis)" -DOGG_ROOT="$prefix" -DBUILD_TESTING=OFF
  stamp libvorbis
fi
# SDL itself: no threads (the game runs in one), no tests. Its many configure checks only compile (a
# link through Emscripten costs seconds each, and its C library has what the checks ask about).
if ! built libsdl2; then
  cmake_lib "$(src_dir libsdl2)" -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF \
    -DSDL_THREADS=OFF -DSDL2_DISABLE_SDL2MAIN=ON
  stamp libsdl2
fi
sdl_opts=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")
if ! built libsdl2-image; then
  cmake_lib "$(src_dir libsdl2-image)" "${sdl_opts[@]}" "${zlib_opts[@]}" -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_DEPS_SHARED=OFF
  stamp libsdl2-image
fi
# The mixer plays WAV chunks only: the music is decoded by the game itself.
if ! built libsdl2-mixer; then
  cmake_lib "$(src_dir libsdl2-mixer)" "${sdl_opts[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON \
    -DSDL2MIXER_DEPS_SHARED=OFF
  stamp libsdl2-mixer
fi
if ! built libsdl2-ttf; then
  cmake_lib "$(src_dir libsdl2-ttf)" "${sdl_opts[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_SAMPLES=OFF -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" \
    -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a"
  stamp libsdl2-ttf
fi

rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
