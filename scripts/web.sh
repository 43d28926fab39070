#!/usr/bin/env bash
# Builds the web version of the game into build-web/ and serves that folder at
# http://127.0.0.1:$PORT/ (PORT 8080 unless set) until stopped. With --build it
# only builds.
#
# build-web/ is a static folder that any web server can host: index.html and
# page.js (the page), bn4400.js and bn4400.wasm (the game), starter/ (the first
# visit's data files: the starter rosters of rosters/ and the graphics stamps).
# The compiler's own files go to build-web-cmake/ ($BN_WEB_BUILD_DIR). The
# starter rosters are made by the native roster tool of $BN_NATIVE_BUILD
# (default build/, the folder scripts/play.sh builds in).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_only=0
if [ "${1:-}" = "--build" ]; then build_only=1; fi
"$root/scripts/deps.sh" emscripten node-acorn nodejs
out="$root/build-web"
work="${BN_WEB_BUILD_DIR:-$root/build-web-cmake}"
native="${BN_NATIVE_BUILD:-$root/build}"

# The starter rosters, exactly as scripts/play.sh gives a new data folder.
if [ ! -f "$native/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=Release -DBN_BENCH=OFF >/dev/null
fi
cmake --build "$native" --target bnroster -j "$(nproc)" >/dev/null
starter="$out/starter"
rm -rf "$starter"
mkdir -p "$starter"
for code in ECW WWF WCW FED; do
    "$native/bnroster" -d "$starter" import "$code" "$root/rosters/$code.csv" >/dev/null
done
"$native/bnroster" -d "$starter" import-champions "$root/rosters/champions.csv" >/dev/null
echo "BN4400 graphics unit stamp" >"$starter/GRAPH.TPU"
echo "BN4400 graphics driver stamp" >"$starter/EGAVGA.BGI"

# Debian's Emscripten runs its JavaScript optimizer on Debian's acorn.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S "$root/web" -B "$work" -DCMAKE_BUILD_TYPE=Release -DBN_WEB_OUT="$out" >/dev/null
cmake --build "$work" -j "$(nproc)"
echo "Built $out: $(cd "$out" && du -bc bn4400.js bn4400.wasm | tail -n 1 | cut -f1) bytes of game"

if [ "$build_only" = 1 ]; then exit 0; fi
port="${PORT:-8080}"
echo "Serving $out at http://127.0.0.1:$port/ (Ctrl+C stops)"
cd "$out"
exec python3 -m http.server "$port" --bind 127.0.0.1
