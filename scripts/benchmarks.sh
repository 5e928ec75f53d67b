#!/usr/bin/env bash
# Measures the performance figures and prints them as one table (figure, goal,
# measured), followed by the machine they were taken on:
#   - the coefficient-file reader's throughput (Google Benchmark, bench/);
#   - each reader against `wc -l` on the same warm 100 MB file (medians, side
#     by side: bench/side_by_side.py runs the two in turn each round): the
#     coefficient-file reader alone for four shapes of file, and `memfile
#     check` for two shapes each of .mif and .mem files;
#   - `memfile check` over 1000 small files in one call beside `wc -l` over the
#     same files;
#   - peak memory of loading a small and a 1 GiB file (/usr/bin/time): the
#     coefficient-file reader alone, brelt in batch mode, and `memfile check` of
#     a .mif and a .mem file;
#   - whole-process times (medians), each beside its peer: with hyperfine,
#     batch Generate beside srec_cat turning the same 256 values into a hex
#     dump and --version beside a minimal QCoreApplication program (bench/);
#     side by side, host mode until the X server maps the window under Xvfb
#     beside brelt's form as a plain QDialog (bench/), without and with a
#     session bus.
# Builds into build-bench/ (RelWithDebInfo) and installs what is missing.
# Takes a few minutes; the 1 GiB files live in a temporary folder, removed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
scripts/install-dependencies.sh hyperfine time xvfb xdotool python3 srecord libxcb1-dev dbus-daemon
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOREDIALOGS_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build-bench --parallel 2 --target coe_reader_bench coe_read_file brelt memfile \
  minimal_core_app plain_dialog time_to_map >/dev/null
brelt=$PWD/build-bench/programs/brelt
memfile=$PWD/build-bench/programs/memfile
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

# Typical files of the other two formats: 256 values of 8 bits, as in bench/rom256.coe.
python3 -c "import sys
values = [(11 + 37 * i) % 256 for i in range(256)]
open(sys.argv[1], 'w').write('WIDTH = 8;\nDEPTH = 256;\nCONTENT BEGIN\n' +
    ''.join('  %02X : %02X;\n' % (i, v) for i, v in enumerate(values)) + 'END;\n')
open(sys.argv[2], 'w').write(''.join('%02X\n' % v for v in values))" "$work/typical.mif" "$work/typical.mem"
# memfile reads a .mem file with the dialog's fields; 256 words need the widest address.
mem_fields=(--address-width 8 --depth 256)

echo "readers against wc -l ..." >&2
shape_size=100000000
comment_line() {  # PREFIX: a comment line of 64 characters and CR LF (yes adds the LF)
  printf '%s%s\r' "$1" "$(printf 'c%.0s' $(seq $((64 - ${#1}))))"
}
body=$(comment_line "")
yes -- "$(comment_line '; ')" | head -c $shape_size >"$work/comments.coe" || true
{ printf 'DEFAULT = 0\r\nDATA = '; yes '1234,' | tr '\n' ' '; } | head -c $shape_size >"$work/one_line.coe" || true
yes '' | head -c $shape_size >"$work/line_feeds.coe" || true
{ cat "$small"; yes -- "$(comment_line '; ')"; } | head -c $shape_size >"$work/comment_tail.coe" || true
{ yes -- "$(comment_line '; ')" | head -c $((shape_size - 2048)) || true; cat "$small"; } >"$work/comment_head.coe"
{ cat "$work/typical.mif"; yes -- "$(comment_line '-- ')"; } | head -c $shape_size >"$work/comment_tail.mif" || true
{ printf '%% '; yes -- "$body" | head -c $((shape_size - 4096)) || true; printf ' %%\n'; cat "$work/typical.mif"; } \
  >"$work/block_first.mif"
{ cat "$work/typical.mem"; yes -- "$(comment_line '// ')"; } | head -c $shape_size >"$work/comment_tail.mem" || true
{ printf '/* '; yes -- "$body" | head -c $((shape_size - 1024)) || true; printf ' */\n'; cat "$work/typical.mem"; } \
  >"$work/block_first.mem"
against_peer() {  # GOAL FILE LABEL COMMAND...: the command on the file and wc -l on it, medians of 20 warm runs
  local goal=$1 file=$work/$2 label=$3 export=$work/$2.json
  shift 3
  bench/side_by_side.py 20 3 "$export" "wc -l $file" "$* $file"
  row "$label" "$goal" "$(json "$export" "'%.1f ms against %.1f ms, %.2fx' % (
    d['results'][1]['median'] * 1000, d['results'][0]['median'] * 1000,
    d['results'][1]['median'] / d['results'][0]['median'])")"
}
against_wc() { against_peer "<= 1.5x wc -l" "$@"; }
reader=build-bench/bench/coe_read_file
against_wc comments.coe "reader against wc -l: 100 MB of comment lines" $reader
against_wc one_line.coe "reader against wc -l: 100 MB of data values on one line" $reader
against_wc line_feeds.coe "reader against wc -l: 100 MB of line feeds" $reader
against_wc comment_tail.coe "reader against wc -l: typical file with a 100 MB comment tail (loads)" $reader
# memfile and the dialogs first look for a .coe file's first statement (the newer keyword style is read
# by a reader of its own): near the top as a rule, so that only a long comment head is read twice.
against_wc comment_tail.coe "memfile check against wc -l: .coe, typical file with a 100 MB comment tail" \
  "$memfile" check
against_peer - comment_head.coe \
  "memfile check against wc -l: .coe, a 100 MB comment head, then the typical file (read twice)" "$memfile" check
against_wc comment_tail.mif "memfile check against wc -l: .mif, 256 entries and a 100 MB -- comment tail" \
  "$memfile" check
against_wc block_first.mif "memfile check against wc -l: .mif, a 100 MB % comment first, then 256 entries" \
  "$memfile" check
against_wc comment_tail.mem "memfile check against wc -l: .mem, 256 words and a 100 MB // comment tail" \
  "$memfile" check "${mem_fields[@]}"
against_wc block_first.mem "memfile check against wc -l: .mem, a 100 MB /* comment first, then 256 words" \
  "$memfile" check "${mem_fields[@]}"
rm -f "$work"/*.coe "$work"/comment_tail.* "$work"/block_first.*

echo "many small files ..." >&2
mkdir -p "$work/small"
files=()
for i in $(seq 1000); do
  case $((i % 3)) in
    0) source_file=$small extension=coe ;;
    1) source_file=$work/typical.mif extension=mif ;;
    2) source_file=$work/typical.mem extension=mem ;;
  esac
  cp "$source_file" "$work/small/$i.$extension"
  files+=("$work/small/$i.$extension")
done
bench/side_by_side.py 20 3 "$work/small.json" "wc -l ${files[*]}" "$memfile check ${mem_fields[*]} ${files[*]}"
row "memfile check over 1000 small files (.coe, .mif, .mem) in one call, medians of 20" "<= 3x wc -l" \
  "$(json "$work/small.json" "'%.1f ms against %.1f ms, %.2fx' % (
    d['results'][1]['median'] * 1000, d['results'][0]['median'] * 1000,
    d['results'][1]['median'] / d['results'][0]['median'])")"
rm -rf "$work/small"

echo "peak memory ..." >&2
gigabyte=$((1 << 30))
{ printf 'DEFAULT = 0\r\nDATA = '; yes '1234,' | tr '\n' ' '; } | head -c $gigabyte >"$work/big.coe" || true
{ cat "$work/typical.mif"; yes -- "$(comment_line '-- ')"; } | head -c $gigabyte >"$work/big.mif" || true
{ cat "$work/typical.mem"; yes -- "$(comment_line '// ')"; } | head -c $gigabyte >"$work/big.mem" || true
peak() {  # COMMAND...: its maximum resident set size in kB
  /usr/bin/time -f %M -o "$work/peak" "$@" >/dev/null 2>&1 || true
  tail -n 1 "$work/peak"
}
memory_rows() {  # LABEL SMALL BIG COMMAND...: the word FILE in the command stands for the file
  local label=$1 small_file=$2 big_file=$3
  shift 3
  local small_kb big_kb
  small_kb=$(peak "${@/#FILE/$small_file}")
  big_kb=$(peak "${@/#FILE/$big_file}")
  row "peak memory, $label: typical file ($(stat -c %s "$small_file") bytes)" "-" \
    "$((small_kb / 1024)) MiB ($small_kb kB)"
  row "peak memory, $label: 1 GiB file" "<= 2x the typical file" \
    "$((big_kb / 1024)) MiB ($big_kb kB), $(python3 -c "print('%.2fx' % ($big_kb / $small_kb))")"
}
mkdir -p "$work/batch"
memory_rows "reader alone" "$small" "$work/big.coe" build-bench/bench/coe_read_file FILE
memory_rows "brelt --batch --coe FILE --cancel" "$small" "$work/big.coe" \
  "$brelt" --batch --coe FILE --cancel "$work/batch"
memory_rows "memfile check FILE.mif" "$work/typical.mif" "$work/big.mif" "$memfile" check FILE
memory_rows "memfile check FILE.mem" "$work/typical.mem" "$work/big.mem" "$memfile" check "${mem_fields[@]}" FILE
rm -f "$work"/big.*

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
# From the start until the X server maps the window (bench/time_to_map), brelt and the plain dialog in turn
# each round: without a session bus, where the first accessibility call starts one, and with one, as on a desktop.
host_row() {  # LABEL COMMAND-PREFIX...
  local label=$1
  shift
  "$@" build-bench/bench/time_to_map 100 "$work/host.json" "$work/host" "$PWD/build-bench/bench/plain_dialog" "$brelt"
  row "$label" "<= 1.0x plain QDialog, <= 150 ms" "$(json "$work/host.json" "'%.1f ms against %.1f ms, %.2fx' % (
    d['results'][1]['median'] * 1000, d['results'][0]['median'] * 1000,
    d['results'][1]['median'] / d['results'][0]['median'])")"
}
host_row "brelt host mode until the window is mapped, Xvfb, no session bus (medians of 100)" env
host_row "brelt host mode until the window is mapped, Xvfb, a session bus (medians of 100)" dbus-run-session --

printf '\n| %s | %s | %s |\n|---|---|---|\n' figure goal measured
for line in "${table[@]}"; do
  IFS='|' read -r figure goal measured <<<"$line"
  printf '| %s | %s | %s |\n' "$figure" "$goal" "$measured"
done
# The readers' vector kernels run their AVX2 version where the processor has AVX2 and POPCNT.
kernels=portable
grep -qw avx2 /proc/cpuinfo && grep -qw popcnt /proc/cpuinfo && kernels=AVX2
printf '\nMachine: %s cores, %s, %s RAM, the readers'"'"' %s kernels; %s\n' "$(nproc)" \
  "$(grep -m 1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')" \
  "$(free -h | awk '/^Mem:/ {print $2}')" "$kernels" "$(date -u +%Y-%m-%d)"
