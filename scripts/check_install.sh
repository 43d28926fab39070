#!/usr/bin/env bash
# Checks the installation of the game:
#  1. installs a build into a scratch prefix and plays the installed game
#     headless in an empty HOME: the player's data folder appears with the
#     starter rosters, whose wrestlers fill the hiring list; a new game is
#     started, saved (the slot list then shows it) and quit;
#  2. validates the installed desktop entry, AppStream metadata, icons and
#     manual pages (no warning allowed);
#  3. builds the Debian package (scripts/package.sh, with lintian), unpacks it
#     with dpkg-deb -x into a scratch folder and plays it there the same way.
#
# Usage: scripts/check_install.sh [BUILD]   (default: build-test, as scripts/test.sh leaves it)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-test}"
"$root/scripts/deps.sh" desktop-file-utils appstream man-db dpkg-dev file lintian
scratch="$(mktemp -d)"
trap 'rm -rf -- "$scratch"' EXIT
fail() {
    echo "check_install.sh: $*" >&2
    exit 1
}

id="$(sed -n 's/^set(BN_APP_ID \(.*\))$/\1/p' "$root/packaging/install.cmake")"
[ -n "$id" ] || fail "no application id in packaging/install.cmake"

# The player's clicks: through the start-up check and the opening screens, a
# new WWF game, the hiring list, a save into slot 1, the save list again (to
# see the slot), and the quit.
cat > "$scratch/script.txt" <<'SCRIPT'
seed 1
# start-up check, disclaimer, logo: NEXT
click 577 422
click 577 422
click 577 422
# new game: WWF; the promoter screen and the calendar: NEXT
click 320 170
click 577 422
click 577 422
# main screen: HIRE A WRESTLER, then BACK
click 320 250
click 577 422
# GAME OPTIONS, SAVE GAME, slot 1; SAVE GAME again to see the slot, BACK
click 320 310
click 320 270
click 150 100
click 320 270
click 577 422
# BACK to the main screen, EXIT, YES
click 577 422
click 577 422
click 263 272
SCRIPT

# The names of the WWF starter wrestlers.
awk -F, 'NR == 1 { for (i = 1; i <= NF; i++) if ($i == "name") c = i; next } $c != "" { print "\"" $c "\"" }' \
    "$root/rosters/WWF.csv" > "$scratch/names.txt"
[ "$(wc -l < "$scratch/names.txt")" -ge 23 ] || fail "cannot read the names of rosters/WWF.csv"

# Plays the installed PROGRAM headless in the empty home HOME_DIR.
play() {
    local program="$1" home="$2" code=0
    mkdir -p "$home"
    (cd "$home" && env -i PATH=/usr/bin:/bin HOME="$home" BN4400_SCRIPT="$scratch/script.txt" \
        BN4400_TRACE="$home/trace.txt" "$program" --player-data > "$home/out.txt" 2>&1) || code=$?
    [ "$code" -eq 1 ] || { cat "$home/out.txt"; fail "$program ended with $code, not the quit's 1"; }
    local data="$home/.local/share/bn4400"
    for f in GRAPH.TPU EGAVGA.BGI BN4400.SIZ BN4400.CHA BN4400.DAT BN440F.DAT BN440W.DAT BN440E.DAT BN4400.SAV; do
        [ -f "$data/$f" ] || fail "$program: no $f in the player's data folder"
    done
    local hired
    hired="$(grep '^DrawSmallText ' "$home/trace.txt" | grep -c -F -f "$scratch/names.txt" || true)"
    [ "$hired" -ge 23 ] || fail "$program: the hiring list shows $hired starter wrestlers"
    grep -q '^DrawSmallText 150 140 9/1 LT "WWF"$' "$home/trace.txt" || fail "$program: slot 1 does not hold the WWF game"
    tail -n 1 "$home/trace.txt" | grep -qx 'halt 1' || fail "$program: the transcript does not end with the quit"
    echo "$program: played in an empty HOME ($hired starter wrestlers on the hiring list, saved, quit)"
}

# Validates the desktop files under SHARE; the manual pages may be compressed.
validate() {
    local share="$1" out
    out="$(desktop-file-validate "$share/applications/$id.desktop" 2>&1)" || true
    [ -z "$out" ] || fail "desktop-file-validate: $out"
    out="$(appstreamcli validate --no-net --strict "$share/metainfo/$id.metainfo.xml" 2>&1)" ||
        fail "appstreamcli validate: $out"
    for size in 16 32 48 64 128 256; do
        file "$share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "PNG image data, $size x $size," ||
            fail "the ${size}-pixel icon is not a ${size}x${size} PNG"
    done
    grep -q '<svg' "$share/icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon"
    for page in bn4400 bnroster; do
        local file
        file="$(ls "$share/man/man6/$page.6"*)"
        out="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$file" 2>&1 >/dev/null)"
        [ -z "$out" ] || fail "man $file: $out"
    done
    # Every option of --help is in the manual page.
    LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$(ls "$share/man/man6/bn4400.6"*)" 2>/dev/null > "$scratch/man.txt"
    for option in $(grep -o -- '^  --[a-z-]*' "$scratch/help.txt"); do
        grep -q -- "$option" "$scratch/man.txt" || fail "the manual page does not explain $option"
    done
    [ -f "$share/doc/bn4400/copyright" ] || fail "no licence notes"
    ls "$share/doc/bn4400/README.md" > /dev/null
}

cmake --build "$build" -j "$(nproc)" --target bn4400 bnroster bn_icons > /dev/null
cmake --install "$build" --prefix "$scratch/prefix" > /dev/null
"$scratch/prefix/bin/bn4400" --help > "$scratch/help.txt"
version="$("$scratch/prefix/bin/bn4400" --version | cut -d' ' -f2)"
[ "$(dpkg-parsechangelog -l "$root/packaging/changelog" -S Version)" = "$version" ] ||
    fail "packaging/changelog does not start with version $version"
grep -q "<release version=\"$version\"" "$scratch/prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo has no release $version"
play "$scratch/prefix/bin/bn4400" "$scratch/home-prefix"
validate "$scratch/prefix/share"
echo "installed files valid: desktop entry, metainfo, icons, manual pages"

BN_PACKAGE_DIR="$scratch/package" "$root/scripts/package.sh"
dpkg-deb -x "$scratch/package/bn4400_${version}_$(dpkg --print-architecture).deb" "$scratch/unpacked"
play "$scratch/unpacked/usr/games/bn4400" "$scratch/home-package"
validate "$scratch/unpacked/usr/share"
echo "check_install.sh: all checks passed"
