#!/usr/bin/env bash
# Fuzzes the memory-file readers for SECONDS each (default 60): installs clang
# and its fuzzer runtime when missing, builds fuzz/ into build-fuzz/ and runs
# the target of each format from its seed files and dictionary,
# FORMAT/fuzz/seeds/ and FORMAT/fuzz/FORMAT.dict (coe, mif, mem, and any
# format folder with fuzz seeds). Inputs that reach new code are kept in
# build-fuzz/corpus-FORMAT/ for the next run; an input that crashes or trips a
# check is written to build-fuzz/findings/ and the script fails.
# Usage: scripts/fuzz.sh [SECONDS] [FORMAT ...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
known=()
for seeds in */fuzz/seeds; do known+=("${seeds%%/*}"); done
formats=("$@")
[ ${#formats[@]} -gt 0 ] || formats=("${known[@]}")
for format in "${formats[@]}"; do
  if [ ! -d "$format/fuzz/seeds" ]; then
    echo "fuzz.sh: unknown reader '$format' (${known[*]})" >&2
    exit 2
  fi
done

scripts/install-dependencies.sh cmake ninja-build clang libclang-rt-dev
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz --parallel 2
mkdir -p build-fuzz/findings

for format in "${formats[@]}"; do
  corpus=build-fuzz/corpus-$format
  mkdir -p "$corpus"
  log=build-fuzz/fuzz-$format.log
  echo "fuzzing the $format reader for $seconds s (progress in $log)"
  status=0
  "build-fuzz/${format}_reader_fuzzer" -max_total_time="$seconds" -timeout=10 -dict="$format/fuzz/$format.dict" \
    -artifact_prefix=build-fuzz/findings/ -print_final_stats=1 \
    "$corpus" "$format/fuzz/seeds" >"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log"
    echo "fuzzing the $format reader found a failing input: see build-fuzz/findings/"
    exit "$status"
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  echo "fuzzing the $format reader found nothing in $seconds s; corpus: $(ls "$corpus" | wc -l) inputs"
done
