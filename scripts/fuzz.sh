#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a fixed number of
# runs under the address and undefined-behaviour sanitizers. Fails on a finding.
#
# The file-reader targets listed below start from a valid file of their kind
# (each target writes one when BN_FUZZ_SEED_OUT is set) and have their own run
# counts and longest inputs; any other target in fuzz/ runs BN_FUZZ_RUNS times
# from an empty corpus. BN_FUZZ_SCALE (percent, default 100) scales every count.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BN_FUZZ_BUILD_DIR:-$root/build-fuzz}"
runs_default="${BN_FUZZ_RUNS:-100000}"
scale="${BN_FUZZ_SCALE:-100}"

# target : runs : longest input (a little over the file's full size)
declare -A known_runs known_len
for entry in \
    "save_record_fuzz:10000:36000" \
    "roster_record_fuzz:20000:20000" \
    "size_file_fuzz:100000:64" \
    "champions_record_fuzz:40000:600" \
    "result_history_fuzz:60000:8300" \
    "title_history_fuzz:100000:10500" \
    "high_score_fuzz:100000:400" \
    "journal_fuzz:100000:256" \
    "archive_fuzz:50000:8192" \
    "money_ledger_fuzz:50000:10700"; do
    IFS=: read -r name runs maxlen <<<"$entry"
    known_runs[$name]=$runs
    known_len[$name]=$maxlen
done

shopt -s nullglob
sources=("$root"/fuzz/*.cpp)
if [ ${#sources[@]} -eq 0 ]; then
    echo "no fuzz targets"
    exit 0
fi
names=()
for src in "${sources[@]}"; do names+=("$(basename "$src" .cpp)"); done

"$root/scripts/deps.sh" clang libclang-rt-14-dev
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBN_FUZZ=ON -DBN_BENCH=OFF -DBN_WINDOW=OFF >/dev/null
cmake --build "$build" --target "${names[@]}" -j2 >/dev/null

rm -rf "$build/corpus"
for name in "${names[@]}"; do
    corpus="$build/corpus/$name"
    mkdir -p "$corpus"
    args=(-seed=1 -timeout=20 -rss_limit_mb=2048 -print_final_stats=1)
    if [ -n "${known_runs[$name]:-}" ]; then
        runs=$(( known_runs[$name] * scale / 100 ))
        maxlen=${known_len[$name]}
        BN_FUZZ_SEED_OUT="$corpus/full" "$build/$name"
        head -c "$maxlen" "$corpus/full" >"$corpus/seed"
        rm "$corpus/full"
        args+=(-max_len="$maxlen")
    else
        runs=$(( runs_default * scale / 100 ))
    fi
    echo "== $name: $runs runs"
    start=$(date +%s)
    (cd "$build" && "./$name" -runs="$runs" "${args[@]}" "$corpus" 2>"$build/$name.log") || {
        echo "FINDING in $name:"
        tail -n 60 "$build/$name.log"
        exit 1
    }
    grep -E 'stat::number_of_executed_units' "$build/$name.log" || true
    echo "   $(( $(date +%s) - start )) s"
done
echo "fuzzing finished without findings"
