#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a fixed number of
# runs under the address and undefined-behaviour sanitizers. Fails on a finding.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${BN_FUZZ_RUNS:-100000}"
build="$root/build-fuzz"
shopt -s nullglob
targets=("$root"/fuzz/*.cpp)
if [ ${#targets[@]} -eq 0 ]; then
    echo "no fuzz targets"
    exit 0
fi
"$root/scripts/deps.sh" clang libclang-rt-14-dev
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBN_FUZZ=ON >/dev/null
for src in "${targets[@]}"; do
    name="$(basename "$src" .cpp)"
    cmake --build "$build" --target "$name" -j "$(nproc)" >/dev/null
    corpus="$build/corpus/$name"
    mkdir -p "$corpus"
    echo "== $name: $runs runs"
    (cd "$build" && "./$name" -runs="$runs" -seed=1 "$corpus" 2>&1 | tail -n 2)
done
