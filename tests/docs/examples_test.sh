#!/usr/bin/env bash
# Runs every example of the README (its ```sh blocks), of each man page (the
# .EX blocks of EXAMPLES) and of each program's --help (the lines after
# "Examples:") as a user pastes them: the examples of one text in order, in
# an empty folder of their own, the built programs on PATH and no display.
# Each command must end with status 0, a host-mode start (PROGRAM FOLDER)
# with 4, as where no window can open, and a command marked "# status N" with N.
# Usage: examples_test.sh PROGRAMS_FOLDER README MAN_FOLDER PROGRAM...
set -uo pipefail
bin=$1 readme=$2 man=$3
shift 3
programs=("$@")
dialogs=" brelt twinox clavo quenta "
failed=0
fail() { echo "FAILED: $*"; failed=1; }

# The status a command line must end with.
expected_status() {
  local line=$1 words
  if [[ $line =~ \#\ *status\ ([0-9]+)\ *$ ]]; then
    echo "${BASH_REMATCH[1]}"
    return
  fi
  read -ra words <<<"$line"
  if [[ $dialogs == *" ${words[0]} "* && ${#words[@]} -ge 2 && ${words[1]} != -* ]]; then echo 4; else echo 0; fi
}

# run_examples WHERE: runs the command lines read from standard input.
run_examples() {
  local where=$1 folder line status expected output count=0
  folder=$(mktemp -d)
  while IFS= read -r line; do
    [[ -z ${line// /} || $line == \#* ]] && continue
    count=$((count + 1))
    expected=$(expected_status "$line")
    output=$(cd "$folder" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$bin:$PATH" \
      bash -c "$line" </dev/null 2>&1)
    status=$?
    [ "$status" -eq "$expected" ] ||
      fail "$where: \`$line\` ended with status $status, not $expected:"$'\n'"$output"
  done
  rm -rf "$folder"
  [ "$count" -gt 0 ] || fail "$where: no example found"
  echo "$where: $count examples run"
}

run_examples README.md < <(awk '/^```sh$/ { inside = 1; next } /^```/ { inside = 0 } inside' "$readme")

for program in "${programs[@]}"; do
  run_examples "$program.1" < <(
    awk '/^\.SH / { examples = ($0 == ".SH EXAMPLES") } /^\.EE/ { inside = 0 } examples && inside; /^\.EX/ { inside = 1 }' \
      "$man/$program.1" |
      sed -e 's/\\-/-/g' -e "s/\\\\(aq/'/g" -e 's/\\(dq/"/g' -e 's/\\&//g' -e 's/\\e/\\/g'
  )
  run_examples "$program --help" < <("$bin/$program" --help | sed -n '/^Examples:$/,$p' | sed -e '1d' -e 's/^  //')
done

[ "$failed" -eq 0 ] && echo "passed"
exit "$failed"
