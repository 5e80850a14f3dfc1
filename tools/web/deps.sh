#!/usr/bin/env bash
# Builds the browser build's libraries (SDL2, FreeType, SDL2_ttf, SDL2_image, SDL2_mixer, Box2D) for
# WebAssembly from Debian's source packages, once, into a cache outside the worktree. Emscripten's own
# ports download their sources at first use; Debian's source archive is the offline-safe origin.
# Sourced by ./web; mv_web_deps prints nothing on a warm cache.
mv_web_cache="${MV_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/merge-vanguard-web}"
# Bump when the set of libraries or their flags change, so stale prefixes are rebuilt.
mv_web_deps_stamp="debian-bookworm-5"
mv_web_prefix="$mv_web_cache/prefix"

# Emscripten's optimiser runs on node; Debian's node modules must be on its path when the node on
# the machine is not Debian's.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

# deb-src for the suite the machine installs from; apt-get source needs it.
mv_web_enable_deb_src() {
  if apt-get source --print-uris -qq libsdl2 >/dev/null 2>&1; then
    return 0
  fi
  local run=()
  [ "$(id -u)" -ne 0 ] && run=(sudo)
  echo "Adding a deb-src entry for bookworm (Debian's source packages)" >&2
  printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm' \
    'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
    "${run[@]}" tee /etc/apt/sources.list.d/merge-vanguard-deb-src.sources >/dev/null
  "${run[@]}" apt-get update -qq
}

# Unpacks Debian source package $1 (with Debian's patches) under src/ and prints its folder.
mv_web_unpack() {
  local pkg="$1" src="$mv_web_cache/src"
  mkdir -p "$src"
  local dsc
  dsc=$(ls "$src"/"${pkg}"_*.dsc 2>/dev/null | head -n1 || true)
  if [ -z "$dsc" ]; then
    (cd "$src" && apt-get source --download-only -qq "$pkg" >&2)
    dsc=$(ls "$src"/"${pkg}"_*.dsc | head -n1)
  fi
  local dir="$src/$pkg-tree"
  if [ ! -d "$dir" ]; then
    dpkg-source --no-check -x "$dsc" "$dir" >&2
  fi
  echo "$dir"
}

# Configures, builds and installs CMake project $2 (folder) for Emscripten; $1 names it in messages.
mv_web_cmake() {
  local name="$1" dir="$2"
  shift 2
  echo "Building $name for WebAssembly" >&2
  local build="$mv_web_cache/build/$name"
  rm -rf "$build"
  mkdir -p "$mv_web_cache/build"
  emcmake cmake -S "$dir" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$mv_web_prefix" -DCMAKE_PREFIX_PATH="$mv_web_prefix" \
    -DCMAKE_FIND_ROOT_PATH="$mv_web_prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$build.log" 2>&1 &&
    cmake --build "$build" -j"${MV_JOBS:-$(nproc)}" >>"$build.log" 2>&1 &&
    cmake --install "$build" >>"$build.log" 2>&1 ||
    { echo "error: building $name failed; see $build.log" >&2; return 1; }
}

mv_web_deps() {
  if [ "$(cat "$mv_web_prefix/.stamp" 2>/dev/null)" = "$mv_web_deps_stamp" ]; then
    return 0
  fi
  mv_web_enable_deb_src || return 1
  rm -rf "$mv_web_prefix"
  mkdir -p "$mv_web_prefix/include"
  local sdl ft ttf img mix b2d
  sdl=$(mv_web_unpack libsdl2) && ft=$(mv_web_unpack freetype) && ttf=$(mv_web_unpack libsdl2-ttf) &&
    img=$(mv_web_unpack libsdl2-image) && mix=$(mv_web_unpack libsdl2-mixer) &&
    b2d=$(mv_web_unpack box2d) || return 1
  mv_web_cmake SDL2 "$sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF &&
    mv_web_cmake freetype "$ft" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
      -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &&
    mv_web_cmake SDL2_ttf "$ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF &&
    mv_web_cmake SDL2_image "$img" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
      -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON \
      -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
      -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
      -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
      -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF &&
    mv_web_cmake SDL2_mixer "$mix" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
      -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
      -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
      -DSDL2MIXER_WAVE=ON &&
    mv_web_cmake box2d "$b2d" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
      -DBOX2D_BUILD_DOCS=OFF || return 1
  # nlohmann-json is header-only: the game takes the installed Debian headers, copied so the
  # WebAssembly build never sees the rest of /usr/include.
  cp -r /usr/include/nlohmann "$mv_web_prefix/include/"
  echo "$mv_web_deps_stamp" >"$mv_web_prefix/.stamp"
}
