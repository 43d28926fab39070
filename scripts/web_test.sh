#!/usr/bin/env bash
# Tests the web build: builds it once into build-web/, has it replay the
# scripted seasons under node (the same transcripts and files as the native
# game), then plays it in headless Chromium against the native game (the same
# pictures, saves that survive a reload, Export and Import) and prints its size
# and its time to the first screen. Uses the native test build of
# scripts/test.sh ($BN_BUILD_DIR, default build-test/).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
native="${BN_BUILD_DIR:-$root/build-test}"
"$root/scripts/deps.sh" chromium chromium-driver python3-selenium
if [ ! -f "$native/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$native" --target bn_tests bn4400 autopilot bnroster -j "$(nproc)" >/dev/null
BN_NATIVE_BUILD="$native" "$root/scripts/web.sh" --build

BN_WEB_GAME="$root/build-web/bn4400.js" "$native/bn_tests" --gtest_filter='SeasonReplay.*'

# A session for the browser: a new WWF game on the starter rosters, hirings
# and the first pay-per-view, as the autopilot plays and records it.
work="$(mktemp -d)"
trap 'rm -rf -- "$work"' EXIT
"$native/autopilot" --seed 5 --events 1 --promotion WWF --from "$root/build-web/starter" --record "$work/ppv.script" --quiet
/usr/bin/python3 "$root/web/tests/browser_test.py" --site "$root/build-web" --game "$native/bn4400" --session "$work/ppv.script"
