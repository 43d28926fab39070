#!/usr/bin/env bash
# One game year played by the autopilot, headless, in a Release build, on each
# promotion; prints the autopilot's summaries and the seconds per game year.
#
#   bench/season.sh [YEARS]      (default 1; the Release build goes to build-release/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BN_RELEASE_DIR:-$root/build-release}"
years="${1:-1}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBN_WINDOW=OFF -DBN_BENCH=OFF >/dev/null
cmake --build "$build" -j2 --target autopilot >/dev/null
# The game flushes every file it writes to the disk; a memory folder keeps the
# figure about the game rather than the disk.
scratch=/dev/shm
[[ -d $scratch && -w $scratch ]] || scratch="${TMPDIR:-/tmp}"
for promotion in ECW WWF WCW FED; do
    "$build/autopilot" --seed 1 --years "$years" --promotion "$promotion" --quiet --dir "$scratch/bn4400-season-$$"
done | tee /dev/stderr | awk -v years="$years" '
    /^summary/ { for (i = 1; i <= NF; ++i) { if ($i == "seconds" && $(i - 1) != "cpu") wall += $(i + 1); if ($i == "cpu") cpu += $(i + 2) } n++ }
    END { printf "per game year: %.3f s wall, %.3f s cpu (%d runs of %d years)\n", wall / (n * years), cpu / (n * years), n, years }'
