#!/usr/bin/env bash
# Builds the file-reader fuzz targets with clang's libFuzzer under the address
# and undefined-behaviour sanitizers, starts each from a valid file of its kind
# and runs it for a fixed number of inputs. Any finding fails the script.
# Usage: scripts/fuzz.sh [runs-scale-percent]   (100 = the full counts below)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BN_FUZZ_BUILD_DIR:-$root/build-fuzz}"
scale="${1:-100}"

# target : runs : longest input (a little over the file's full size)
targets=(
    "save_record_fuzz:10000:36000"
    "roster_record_fuzz:20000:20000"
    "size_file_fuzz:100000:64"
    "champions_record_fuzz:40000:600"
    "result_history_fuzz:60000:8300"
    "title_history_fuzz:100000:10500"
    "high_score_fuzz:100000:400"
)
names=()
for t in "${targets[@]}"; do names+=("${t%%:*}"); done

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBN_FUZZ=ON -DBN_BENCH=OFF -DBN_WINDOW=OFF >/dev/null
cmake --build "$build" --target "${names[@]}" -j2

corpus="$build/corpus"
rm -rf "$corpus"
for t in "${targets[@]}"; do
    IFS=: read -r name runs maxlen <<<"$t"
    runs=$(( runs * scale / 100 ))
    mkdir -p "$corpus/$name"
    # A valid file of the target's kind, cut to the longest input.
    BN_FUZZ_SEED_OUT="$corpus/$name/full" "$build/$name"
    head -c "$maxlen" "$corpus/$name/full" >"$corpus/$name/seed"
    rm "$corpus/$name/full"
    echo "== $name: $runs runs"
    start=$(date +%s)
    (cd "$build" && "./$name" -seed=1 -runs="$runs" -max_len="$maxlen" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$corpus/$name" 2>"$build/$name.log") || {
        echo "FINDING in $name:"; tail -50 "$build/$name.log"; exit 1; }
    grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' "$build/$name.log" || true
    echo "   $(( $(date +%s) - start )) s"
done
echo "fuzzing finished without findings"
