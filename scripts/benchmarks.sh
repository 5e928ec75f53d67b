#!/usr/bin/env bash
# Measures the performance figures and prints them as one table (figure, goal,
# measured), followed by the machine they were taken on:
#   - the coefficient-file reader's throughput (Google Benchmark, bench/);
#   - the reader alone against `wc -l` on the same warm 100 MB file, for four
#     shapes of file (hyperfine medians, side by side);
#   - peak memory of loading a 1 KiB and a 1 GiB file, the reader alone and
#     brelt in batch mode (/usr/bin/time);
#   - whole-process times with hyperfine (medians), each beside its peer: batch
#     Generate beside srec_cat turning the same 256 values into a hex dump,
#     --version beside a minimal QCoreApplication program (bench/), and host
#     mode until the window is mapped under Xvfb beside brelt's form as a plain
#     QDialog (bench/).
# Builds into build-bench/ (RelWithDebInfo) and installs what is missing.
# Takes a few minutes; the 1 GiB file lives in a temporary folder, removed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
scripts/install-dependencies.sh hyperfine time xvfb xdotool python3 srecord
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOREDIALOGS_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build-bench --parallel 2 --target coe_reader_bench coe_read_file brelt \
  minimal_core_app plain_dialog >/dev/null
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
side_by_side() {  # NAME FIGURE GOAL PEER COMMAND: the command's median against its peer's, 100 runs each
  hyperfine --shell=none --runs 100 --warmup 10 --export-json "$work/$1.json" "$4" "$5" >/dev/null
  row "$2" "$3" "$(json "$work/$1.json" "'%.1f ms against %.1f ms, %.2fx' % (
    d['results'][1]['median'] * 1000, d['results'][0]['median'] * 1000,
    d['results'][1]['median'] / d['results'][0]['median'])")"
}
# The same 256 values as 16-bit words, for srec_cat.
python3 -c "import re, sys
values = re.findall(r'[0-9A-Fa-f]+', open(sys.argv[1]).read().split('DATA =')[1])
open(sys.argv[2], 'wb').write(b''.join(int(v, 16).to_bytes(2, 'big') for v in values))" "$small" "$work/rom.bin"
# Both write to a memory-backed folder, so that the figure is the programs' own cost: brelt flushes
# coreargs.dat to the disk twice (the cancel form, then the parameters), which srec_cat does not.
generate=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d -p "$work")
side_by_side generate "brelt batch Generate, 256-value file, in memory (medians of 100)" "<= 1.0x srec_cat" \
  "srec_cat $work/rom.bin -binary -o $generate/rom.txt -hex_dump" "$brelt --batch --coe $small $generate"
rm -rf "$generate"
mkdir -p "$work/generate"
side_by_side generate_disk "brelt batch Generate, 256-value file, on the disk (medians of 100)" "-" \
  "srec_cat $work/rom.bin -binary -o $work/generate/rom.txt -hex_dump" "$brelt --batch --coe $small $work/generate"
side_by_side version "brelt --version (medians of 100)" "<= 1.5x minimal QCoreApplication" \
  build-bench/bench/minimal_core_app "$brelt --version"

source tests/e2e/private_display.sh
start_private_display "$work" || { echo "Xvfb did not start" >&2; exit 1; }
mkdir -p "$work/host"
hyperfine --runs 20 --warmup 2 --export-json "$work/host.json" \
  "bench/time_to_window.sh build-bench/bench/plain_dialog 'Registered ROM' $work/host" \
  "bench/time_to_window.sh $brelt 'Registered ROM' $work/host" >/dev/null
row "brelt host mode until the window is mapped, Xvfb (medians of 20)" "<= 1.1x plain QDialog, <= 150 ms" \
  "$(json "$work/host.json" "'%.0f ms against %.0f ms, %.2fx' % (
    d['results'][1]['median'] * 1000, d['results'][0]['median'] * 1000,
    d['results'][1]['median'] / d['results'][0]['median'])")"

printf '\n| %s | %s | %s |\n|---|---|---|\n' figure goal measured
for line in "${table[@]}"; do
  IFS='|' read -r figure goal measured <<<"$line"
  printf '| %s | %s | %s |\n' "$figure" "$goal" "$measured"
done
printf '\nMachine: %s cores, %s, %s RAM; %s\n' "$(nproc)" \
  "$(grep -m 1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')" \
  "$(free -h | awk '/^Mem:/ {print $2}')" "$(date -u +%Y-%m-%d)"
