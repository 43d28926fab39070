#!/usr/bin/env bash
# Installs what is missing, builds the game, prepares its data folder and starts the game
# on it (bn4400 --data FOLDER).
# The data folder is $BN4400_DATA, or else $XDG_DATA_HOME/bn4400 (by default
# ~/.local/share/bn4400), as for the installed game.
#
# A data folder that holds none of the roster files yet gets the starter rosters of
# rosters/ with the size and champions files that go with them. Files already in the
# folder are never replaced. With --plain-reset as the first argument the starter rosters
# are left out, and the game's start-up check writes its reset rosters of test dummies.
# Any other arguments go to the game.
#
# Usage: scripts/play.sh [--plain-reset] [game arguments ...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
starters=1
if [ "${1:-}" = "--plain-reset" ]; then
    starters=0
    shift
fi
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DBN_BENCH=OFF >/dev/null
cmake --build "$root/build" --target bn4400 bnroster -j "$(nproc)"
xdg="${XDG_DATA_HOME:-}"
[[ "$xdg" == /* ]] || xdg="$HOME/.local/share"
data="${BN4400_DATA:-$xdg/bn4400}"
mkdir -p "$data"
# The installed data as the build lays it out (packaging/install.cmake): the
# graphics files and the starter rosters, given as the installed game gives them.
if [ "$starters" = 1 ]; then
    "$root/build/bnroster" -d "$data" starter "$root/build/share/bn4400"
else
    "$root/build/bnroster" -d "$data" starter "$root/build/share/bn4400" --no-rosters
fi
exec "$root/build/bn4400" --data "$data" "$@"
