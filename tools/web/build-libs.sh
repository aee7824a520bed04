#!/usr/bin/env bash
# Builds the C and C++ libraries the game links, for wasm, from Debian's source packages (the
# same versions Debian ships, with Debian's patches), into a cache outside the work tree:
#   ~/.cache/linkmoji-web/libs-<key>/   (LINKMOJI_WEB_CACHE overrides ~/.cache/linkmoji-web)
# The key covers this script, the compiler and the exact source versions, so a second build of
# the game finds them ready and a changed package builds afresh. Prints the prefix on stdout.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cache="${LINKMOJI_WEB_CACHE:-$HOME/.cache/linkmoji-web}"
jobs="${LINKMOJI_WEB_JOBS:-$(nproc)}"
sources=(libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer freetype harfbuzz libpng1.6 zlib sqlite3 box2d)
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
mkdir -p "$cache/src"
log() { echo "web libs: $*" >&2; }

# apt-get source needs deb-src entries for the archive the machine already installs from.
ensure_deb_src() {
  if grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then return 0; fi
  log "adding deb-src entries beside the machine's deb entries"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      $sudo tee /etc/apt/sources.list.d/linkmoji-web-src.sources >/dev/null
  elif [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | $sudo tee /etc/apt/sources.list.d/linkmoji-web-src.list >/dev/null
  else
    log "no apt sources found to add deb-src entries to"; exit 1
  fi
  $sudo apt-get update -qq
}

# Run where nothing is downloaded yet: apt-get prints no address for a file already present.
dsc_names() { (cd "$(mktemp -d)" && apt-get source --print-uris "${sources[@]}" 2>/dev/null | awk '$2 ~ /\.dsc$/ {print $2}' | sort); }

ensure_deb_src
dscs="$(dsc_names)"
if [ "$(echo "$dscs" | grep -c .)" -ne ${#sources[@]} ]; then
  $sudo apt-get update -qq
  dscs="$(dsc_names)"
fi
[ "$(echo "$dscs" | grep -c .)" -eq ${#sources[@]} ] || { log "apt-get source does not know all of: ${sources[*]}"; exit 1; }
key="$( { cat "$0"; emcc --version | head -1; echo "$dscs"; } | sha256sum | cut -c1-12)"
prefix="$cache/libs-$key"
if [ -f "$prefix/.complete" ]; then echo "$prefix"; exit 0; fi

log "building into $prefix (first time only)"
(cd "$cache/src" && for d in $dscs; do [ -f "$d" ] || apt-get source --download-only -qq "${d%%_*}" >/dev/null 2>&1 || true; done)
for d in $dscs; do [ -f "$cache/src/$d" ] || { log "could not fetch $d"; exit 1; }; done
work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
for d in $dscs; do (cd "$work" && dpkg-source -x --no-check -q "$cache/src/$d" >/dev/null); done
srcdir() { find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

export CFLAGS="-O2" CXXFLAGS="-O2"
cmake_lib() { # name source-dir options...
  local name="$1" src="$2"; shift 2
  log "$name"
  emcmake cmake -S "$src" -B "$work/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log" 2>&1 &&
    cmake --build "$work/build-$name" -j "$jobs" >>"$work/$name.log" 2>&1 &&
    cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 ||
    { log "$name failed; the last lines of $work/$name.log:"; tail -30 "$work/$name.log" >&2; return 1; }
}

sqlite_lib() {
  # Debian ships SQLite's full source tree; its amalgamation is made by a host build (tclsh).
  local src; src="$(srcdir sqlite3)"
  log "sqlite3"
  mkdir -p "$work/build-sqlite3" && cd "$work/build-sqlite3"
  { "$src/configure" --disable-tcl >/dev/null && make -j "$jobs" sqlite3.c sqlite3.h >/dev/null &&
    emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -DSQLITE_DEFAULT_MEMSTATUS=0 &&
    emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o && mkdir -p "$prefix/include" && cp sqlite3.h "$prefix/include/"; } \
    >"$work/sqlite3.log" 2>&1 || { log "sqlite3 failed; see $work/sqlite3.log"; tail -30 "$work/sqlite3.log" >&2; return 1; }
}

zlib_lib() {
  # Debian's zlib source lacks the Windows files its CMake list names; its configure script is enough.
  local src; src="$(srcdir zlib)"
  log "zlib"
  { cd "$src" && CHOST=wasm32 emconfigure ./configure --static --prefix="$prefix" && emmake make -j "$jobs" libz.a &&
    cp libz.a "$prefix/lib/" && cp zlib.h zconf.h "$prefix/include/"; } \
    >"$work/zlib.log" 2>&1 || { log "zlib failed; see $work/zlib.log"; tail -30 "$work/zlib.log" >&2; return 1; }
}

harfbuzz_lib() {
  # HarfBuzz's single-file build: the text shaping SDL_ttf does with it on a Debian desktop, so
  # texts measure the same in the browser.
  local src; src="$(srcdir harfbuzz)"
  log "harfbuzz"
  { em++ -O2 -std=c++11 -fno-exceptions -fno-rtti -DHAVE_FREETYPE=1 -DHB_NO_MT -I"$prefix/include/freetype2" \
      -c "$src/src/harfbuzz.cc" -o "$work/harfbuzz.o" && emar rcs "$prefix/lib/libharfbuzz.a" "$work/harfbuzz.o" &&
    mkdir -p "$prefix/include/harfbuzz" && cp "$src"/src/hb.h "$src"/src/hb-*.h "$prefix/include/harfbuzz/"; } \
    >"$work/harfbuzz.log" 2>&1 || { log "harfbuzz failed; see $work/harfbuzz.log"; tail -30 "$work/harfbuzz.log" >&2; return 1; }
}

# Waits for background builds; any failure stops the script.
wait_all() { local failed=0; for p in "$@"; do wait "$p" || failed=1; done; [ $failed -eq 0 ] || exit 1; }

mkdir -p "$prefix/lib" "$prefix/include"
# Independent ones side by side, then those that need them.
(zlib_lib) & p1=$!
cmake_lib sdl2 "$(srcdir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF & p2=$!
cmake_lib box2d "$(srcdir box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF & p3=$!
(sqlite_lib) & p4=$!
wait_all $p1 $p2 $p3 $p4
cmake_lib libpng "$(srcdir libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_TOOLS=OFF \
  -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
sdl=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")
cmake_lib sdl2_mixer "$(srcdir libsdl2-mixer)" "${sdl[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON & p5=$!
cmake_lib freetype "$(srcdir freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
  -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include" & p6=$!
cmake_lib sdl2_image "$(srcdir libsdl2-image)" "${sdl[@]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
  -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
  -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include" & p7=$!
wait_all $p5 $p6 $p7
(harfbuzz_lib) || exit 1
cmake_lib sdl2_ttf "$(srcdir libsdl2-ttf)" "${sdl[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=ON \
  -Dharfbuzz_LIBRARY="$prefix/lib/libharfbuzz.a" -Dharfbuzz_INCLUDE_PATH="$prefix/include/harfbuzz" \
  -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
echo "$dscs" >"$prefix/versions.txt"
rm -rf "$work"
touch "$prefix/.complete"
log "done"
echo "$prefix"
