#!/usr/bin/env bash
# Installs what is missing, builds the game, prepares its data folder and starts the game
# on it (bn4400 --data FOLDER).
# The data folder is $BN4400_DATA, or ~/.local/share/bn4400 when that is not set.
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
data="${BN4400_DATA:-$HOME/.local/share/bn4400}"
mkdir -p "$data"
# The two files the graphics back end requires; their content is our own stamp.
[ -e "$data/GRAPH.TPU" ] || echo "BN4400 graphics unit stamp" > "$data/GRAPH.TPU"
[ -e "$data/EGAVGA.BGI" ] || echo "BN4400 graphics driver stamp" > "$data/EGAVGA.BGI"

roster_files=(BN4400.SIZ BN4400.CHA BN4400.DAT BN440F.DAT BN440W.DAT BN440E.DAT)
if [ "$starters" = 1 ]; then
    present=()
    for f in "${roster_files[@]}"; do
        if [ -e "$data/$f" ]; then present+=("$f"); fi
    done
    if [ ${#present[@]} -eq 0 ]; then
        # Built in a scratch folder beside the files, then moved in without replacing anything.
        scratch="$(mktemp -d "$data/.starter.XXXXXX")"
        trap 'rm -rf -- "$scratch"' EXIT
        for code in ECW WWF WCW FED; do
            "$root/build/bnroster" -d "$scratch" import "$code" "$root/rosters/$code.csv"
        done
        "$root/build/bnroster" -d "$scratch" import-champions "$root/rosters/champions.csv"
        for f in "${roster_files[@]}"; do
            mv -n -- "$scratch/$f" "$data/$f"
        done
        rm -rf -- "$scratch"
        trap - EXIT
        echo "Starter rosters installed in $data"
    fi
fi
exec "$root/build/bn4400" --data "$data" "$@"
