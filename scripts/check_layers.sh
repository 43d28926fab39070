#!/usr/bin/env bash
# Checks that the folders under src/ form layers that include downwards only.
#
#   scripts/check_layers.sh [SRC_DIR]      (default: the src/ beside this script)
#
# The layers, lowest first (a folder may include its own layer and those below):
#   0 platform   framebuffer, back ends, clock, random, PNG, font, environment;
#                the only folder that includes SDL
#   1 data       game state, records, files and the rules on them
#   2 kit        the screen kit
#     checks     the rules that hold between events, checked on the state and
#                the files (no drawing; used by tests and tools)
#   3 common     screen pieces several areas share (profile, contract lines,
#                user errors)
#   4 booking match show business roster records setup   the screens of each area
#   5 frame      start-up, main screen and menus
#   6 panel      the companion panel beside the screen (reads the state and
#                the files, draws only its own picture)
#   7 (top)      main.cpp and any other file directly in src/
#
# Fails on an include of a higher layer, on a folder that is in no layer, on
# SDL outside platform/, and on any cycle among the folders (two folders of the
# same layer may include each other only if that makes no cycle).
set -euo pipefail

src="${1:-$(cd "$(dirname "$0")/../src" && pwd)}"
if [[ ! -d "$src" ]]; then
    echo "check_layers: no such folder: $src" >&2
    exit 2
fi

declare -A rank=(
    [platform]=0
    [data]=1
    [kit]=2 [checks]=2
    [common]=3
    [booking]=4 [match]=4 [show]=4 [business]=4 [roster]=4 [records]=4 [setup]=4
    [frame]=5
    [panel]=6
    [.]=7
)

folder_of() {  # a path relative to src/ -> its top folder, "." for src/ itself
    case "$1" in
        */*) echo "${1%%/*}" ;;
        *) echo "." ;;
    esac
}

failures=0
fail() {
    echo "check_layers: $*" >&2
    failures=$((failures + 1))
}

edges=""
while IFS= read -r -d '' file; do
    rel="${file#"$src"/}"
    from="$(folder_of "$rel")"
    if [[ -z "${rank[$from]+x}" ]]; then
        fail "$rel: folder '$from' is in no layer"
        continue
    fi
    while IFS= read -r line; do
        if [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*[\<\"]SDL ]]; then
            [[ "$from" == platform ]] || fail "$rel: SDL outside platform/: $line"
            continue
        fi
        [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] || continue
        target="${BASH_REMATCH[1]}"
        to="$(folder_of "$target")"
        if [[ -z "${rank[$to]+x}" ]]; then
            fail "$rel: includes \"$target\" of folder '$to', which is in no layer"
            continue
        fi
        if (( rank[$to] > rank[$from] )); then
            fail "$rel: upward include of \"$target\" ($from is below $to)"
        fi
        if [[ "$to" != "$from" ]]; then
            edges+="$to $from"$'\n'
        fi
    done < "$file"
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

# tsort orders the folder graph and reports any cycle in it.
if [[ -n "$edges" ]]; then
    if ! cycle="$(printf '%s' "$edges" | sort -u | tsort 2>&1 >/dev/null)" || [[ -n "$cycle" ]]; then
        fail "the folders include each other in a cycle:"$'\n'"$cycle"
    fi
fi

if (( failures > 0 )); then
    echo "check_layers: $failures problem(s) in $src" >&2
    exit 1
fi
echo "check_layers: $src includes downwards only"
