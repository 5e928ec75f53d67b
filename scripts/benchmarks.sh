#!/usr/bin/env bash
# Measures the performance figures and prints them as one table (figure, goal,
# measured), followed by the machine they were taken on:
#   - the coefficient-file reader's throughput (Google Benchmark, bench/);
#   - the reader alone against `wc -l` on the same warm 100 MB file, for four
#     shapes of file (hyperfine medians, side by side);
#   - peak memory of loading a 1 KiB and a 1 GiB file, the reader alone and
#     brelt in batch mode (/usr/bin/time);
#   - whole-process times with hyperfine (medians): batch Generate against
#     --version, and host mode until the window is mapped under Xvfb.
# Builds into build-bench/ (RelWithDebInfo) and installs what is missing.
# Takes a few minutes; the 1 GiB file lives in a temporary folder, removed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
scripts/install-dependencies.sh hyperfine time xvfb xdotool python3
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOREDIALOGS_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build-bench --parallel 2 --target coe_reader_bench coe_read_file brelt >/dev/null
brelt=$PWD/build-bench/programs/brelt
small=$PWD/bench/rom256.coe

work=$(mktemp -d)
XVFB_PID=
cleanup() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

table=()
row() { table+=("$1|$2|$3"); }

# The median of a JSON field over the runs of a hyperfine or Google Benchmark export.
json() { python3 -c "import json, sys; print(eval(sys.argv[2], {'d': json.load(open(sys.argv[1]))}))" "$@"; }

echo "reader throughput ..." >&2
build-bench/bench/coe_reader_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_out="$work/reader.json" --benchmark_out_format=json >/dev/null 2>&1
throughput() {  # NAME: the median read of that benchmark, its time and MB/s (10^6 bytes)
  json "$work/reader.json" "[('%.0f %s, ' % (b['real_time'], b['time_unit']) if b['time_unit'] == 'us' else '') +
    '%.0f MB/s' % (b['bytes_per_second'] / 1e6) for b in d['benchmarks']
    if b['run_name'] == '$1' and b['aggregate_name'] == 'median'][0]"
}
row "reader: typical file, 256 values (1.1 KB)" "-" "$(throughput 'typical file, 256 values')"
row "reader: 100 MB of comment lines" ">= 300 MB/s" "$(throughput '100 MB of comment lines')"
row "reader: 100 MB without line ends" ">= 300 MB/s" "$(throughput '100 MB without line ends')"

echo "reader against wc -l ..." >&2
shape_size=100000000
comment=$'; '$(printf 'c%.0s' {1..62})$'\r'  # yes adds the LF: 64 characters and CR LF
yes "$comment" | head -c $shape_size >"$work/comments.coe" || true
{ printf 'DEFAULT = 0\r\nDATA = '; yes '1234,' | tr '\n' ' '; } | head -c $shape_size >"$work/one_line.coe" || true
yes '' | head -c $shape_size >"$work/line_feeds.coe" || true
{ cat "$small"; yes "$comment"; } | head -c $shape_size >"$work/comment_tail.coe" || true
against_wc() {  # NAME LABEL: the reader and wc -l on the file, medians of 20 warm runs
  local file=$work/$1.coe
  hyperfine --shell=none --ignore-failure --runs 20 --warmup 3 --export-json "$work/$1.json" \
    "wc -l $file" "build-bench/bench/coe_read_file $file" >/dev/null
  row "reader against wc -l: $2" "<= 3x wc -l" "$(json "$work/$1.json" "'%.1f ms against %.1f ms, %.2fx' % (
    d['results'][1]['median'] * 1000, d['results'][0]['median'] * 1000,
    d['results'][1]['median'] / d['results'][0]['median'])")"
}
against_wc comments "100 MB of comment lines"
against_wc one_line "100 MB of data values on one line"
against_wc line_feeds "100 MB of line feeds"
against_wc comment_tail "typical file with a 100 MB comment tail (loads)"
rm -f "$work"/*.coe

echo "peak memory ..." >&2
big=$work/one_gigabyte.coe  # one line of data values
{ printf 'DEFAULT = 0\r\nDATA = '; yes '1234,' | tr '\n' ' '; } | head -c $((1 << 30)) >"$big" || true
peak() {  # COMMAND...: its maximum resident set size in kB
  /usr/bin/time -f %M -o "$work/peak" "$@" >/dev/null 2>&1 || true
  tail -n 1 "$work/peak"
}
memory_rows() {  # LABEL COMMAND...: the word FILE in the command stands for the file
  local label=$1
  shift
  local small_kb big_kb
  small_kb=$(peak "${@/#FILE/$small}")
  big_kb=$(peak "${@/#FILE/$big}")
  row "peak memory, $label: 1 KiB file" "-" "$((small_kb / 1024)) MiB ($small_kb kB)"
  row "peak memory, $label: 1 GiB file" "<= 2x the 1 KiB file" \
    "$((big_kb / 1024)) MiB ($big_kb kB), $(python3 -c "print('%.2fx' % ($big_kb / $small_kb))")"
}
mkdir -p "$work/batch"
memory_rows "reader alone" build-bench/bench/coe_read_file FILE
memory_rows "brelt --batch --coe FILE --cancel" "$brelt" --batch --coe FILE --cancel "$work/batch"
rm -f "$big"

echo "whole-process times ..." >&2
mkdir -p "$work/generate"
hyperfine --shell=none --runs 20 --warmup 3 --export-json "$work/batch.json" \
  "$brelt --version" "$brelt --batch --coe $small $work/generate" >/dev/null
version_ms=$(json "$work/batch.json" "'%.1f' % (d['results'][0]['median'] * 1000)")
generate_ms=$(json "$work/batch.json" "'%.1f' % (d['results'][1]['median'] * 1000)")
row "brelt --version (median of 20)" "-" "$version_ms ms"
row "brelt batch Generate, 256-value file (median of 20)" "<= 2x --version" \
  "$generate_ms ms, $(python3 -c "print('%.2fx' % ($generate_ms / $version_ms))")"

source tests/e2e/private_display.sh
start_private_display "$work" || { echo "Xvfb did not start" >&2; exit 1; }
mkdir -p "$work/host"
hyperfine --runs 20 --warmup 2 --export-json "$work/host.json" \
  "bench/time_to_window.sh $brelt 'Registered ROM' $work/host" >/dev/null
row "brelt host mode until the window is mapped, Xvfb (median of 20)" "<= 150 ms" \
  "$(json "$work/host.json" "'%.0f ms' % (d['results'][0]['median'] * 1000)")"

printf '\n| %s | %s | %s |\n|---|---|---|\n' figure goal measured
for line in "${table[@]}"; do
  IFS='|' read -r figure goal measured <<<"$line"
  printf '| %s | %s | %s |\n' "$figure" "$goal" "$measured"
done
printf '\nMachine: %s cores, %s, %s RAM; %s\n' "$(nproc)" \
  "$(grep -m 1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')" \
  "$(free -h | awk '/^Mem:/ {print $2}')" "$(date -u +%Y-%m-%d)"
