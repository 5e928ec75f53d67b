#!/usr/bin/env bash
# Fuzzes the coefficient-file reader for SECONDS (default 60): installs clang
# and its fuzzer runtime when missing, builds fuzz/ into build-fuzz/ and runs
# the target from the seed files in fuzz/seeds/. Inputs that reach new code
# are kept in build-fuzz/corpus/ for the next run; an input that crashes or
# trips a check is written to build-fuzz/findings/ and the script fails.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

scripts/install-dependencies.sh cmake ninja-build clang libclang-rt-dev
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz --parallel 2
mkdir -p build-fuzz/corpus build-fuzz/findings

echo "fuzzing the coefficient-file reader for $seconds s (progress in build-fuzz/fuzz.log)"
status=0
build-fuzz/coe_reader_fuzzer -max_total_time="$seconds" -timeout=10 -dict=fuzz/coe.dict \
  -artifact_prefix=build-fuzz/findings/ -print_final_stats=1 \
  build-fuzz/corpus fuzz/seeds >build-fuzz/fuzz.log 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  tail -n 60 build-fuzz/fuzz.log
  echo "fuzzing found a failing input: see build-fuzz/findings/"
  exit "$status"
fi
grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' build-fuzz/fuzz.log || true
echo "fuzzing found nothing in $seconds s; corpus: $(ls build-fuzz/corpus | wc -l) inputs"
