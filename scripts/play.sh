#!/usr/bin/env bash
# Installs what is missing, builds the game, prepares its data folder and starts it there.
# The data folder is $BN4400_DATA, or ~/.local/share/bn4400 when that is not set.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DBN_BENCH=OFF >/dev/null
cmake --build "$root/build" --target bn4400 -j "$(nproc)"
data="${BN4400_DATA:-$HOME/.local/share/bn4400}"
mkdir -p "$data"
# The two files the graphics back end requires; their content is our own stamp.
[ -e "$data/GRAPH.TPU" ] || echo "BN4400 graphics unit stamp" > "$data/GRAPH.TPU"
[ -e "$data/EGAVGA.BGI" ] || echo "BN4400 graphics driver stamp" > "$data/EGAVGA.BGI"
cd "$data"
exec "$root/build/bn4400" "$@"
