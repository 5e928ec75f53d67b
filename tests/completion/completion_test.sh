#!/usr/bin/env bash
# The bash completion the build writes, driven as bash drives it: each script
# is sourced, `complete -p PROGRAM` names the function bound to the program,
# and the function runs on COMP_WORDS and COMP_CWORD as bash sets them (bash
# splits "--option=value" at "=" into three words); COMPREPLY is compared.
# Usage: completion_test.sh FOLDER PROGRAM...   (FOLDER holds the scripts)
set -uo pipefail
folder=$1
shift
failed=0
fail() { echo "FAILED: $*"; failed=1; }

for program in "$@"; do
  [ -f "$folder/$program" ] || { fail "no completion script for $program"; continue; }
  # shellcheck source=/dev/null
  source "$folder/$program"
  complete -p "$program" >/dev/null 2>&1 || fail "$program: sourcing its script binds no completion"
done

# An empty folder with memory files of every format, other files and folders.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir cores "my roms" -- -x
touch rom.coe table.MIF text.mem notes.txt image.HEX "my roms/a.coe"

# expect "REPLY..." WORD...: completes the last WORD (the one the cursor is in)
# on the command line of the WORDs; the replies, sorted, one a line, must be
# those given (one a line).
expect() {
  local expected=$1
  shift
  local -a line=("$@")
  local function
  function=$(complete -p "${line[0]}" 2>/dev/null | sed -n 's/.* -F \([^ ]*\) .*/\1/p')
  [ -n "$function" ] || { fail "${line[*]}: no completion function for ${line[0]}"; return; }
  COMP_WORDS=("${line[@]}")
  COMP_CWORD=$((${#line[@]} - 1))
  COMP_LINE="${line[*]}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  "$function" "${line[0]}" "${line[COMP_CWORD]}" "${line[COMP_CWORD - 1]}"
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | LC_ALL=C sort)
  [ "$got" == "$(LC_ALL=C sort <<<"$expected" | sed '/^$/d')" ] ||
    fail "$(printf '[%s] ' "${line[@]}"): expected [${expected//$'\n'/ }], got [${got//$'\n'/ }]"
}
n=$'\n'

# Options, those of each program alone.
expect "--depth" brelt --de
expect "--data-width$n--depth$n--dual-port" quenta --d
expect "--coe$n--cancel" clavo --c
expect "" quenta --coe
# Values from a fixed list; the depth list follows the address width given before.
expect "4${n}5${n}6${n}7${n}8" twinox --batch --address-width ""
expect "32" brelt --depth ""
expect "80${n}96${n}112${n}128" brelt --address-width 7 --depth ""
expect "80${n}96${n}112${n}128" brelt --address-width = 7 --depth = ""
expect "144${n}160${n}176${n}192" twinox --address-width 8 --depth 1
expect "8${n}80" quenta --data-width 8
# "--option=value" in one word, where "=" does not break words.
expect "--depth=16$n--depth=112$n--depth=128$n--depth=144$n--depth=160$n--depth=176$n--depth=192" quenta --depth=1
# A text to type: nothing to offer.
expect "" quenta --name ""
# Memory files of the formats the dialogs read and folders, in any letter case; every
# file when no memory file matches.
expect "-x${n}cores${n}my roms${n}rom.coe${n}table.MIF${n}text.mem" brelt --batch --coe ""
expect "table.MIF${n}text.mem" brelt --load = t
expect "notes.txt" clavo --load n
expect "my roms/a.coe" clavo --coe "my roms/"
# FOLDER, also after "--" where a folder may start with "-".
expect "cores" twinox --batch --name r1 c
expect "-x" quenta --batch -- -
expect "" quenta --batch --name f -- --n

# memfile: a command first, then that command's options and memory files.
expect "check${n}convert${n}diff${n}show" memfile ""
expect "--help$n-v$n--version" memfile -
expect "--address-width$n--data-width$n--depth$n--endian$n--from$n--json$n--offset$n--program$n--strict" memfile check --
expect "--address-width$n--data-width$n--depth$n--endian$n--from$n--json$n--offset$n--program" memfile show --
expect "--coe-style" memfile convert --c
expect "classic${n}vector" memfile convert --coe-style ""
expect "brelt${n}clavo${n}twinox" memfile convert --program ""
expect "16" memfile check --address-width 4 --depth ""
# memfile reads firmware images too.
expect "-x${n}cores${n}image.HEX${n}my roms${n}rom.coe${n}table.MIF${n}text.mem" memfile show ""
expect "big${n}little" memfile diff --endian ""
expect "mem${n}mif" memfile convert --to m
expect "rom.coe" memfile convert --depth 32 r

[ "$failed" -eq 0 ] && echo "passed"
exit "$failed"
