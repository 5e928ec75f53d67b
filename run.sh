#!/usr/bin/env bash
# Installs what is missing, builds one program, and starts it as the host
# would.
# Usage: ./run.sh [brelt|twinox|clavo|quenta] [FOLDER]
# Without a FOLDER the program works in demo/ beside this script.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
programs=(brelt twinox clavo quenta)
program=${1:-quenta}
folder=${2:-$here/demo}
if [[ " ${programs[*]} " != *" $program "* ]]; then
  echo "run.sh: no program \"$program\"; the programs are: ${programs[*]}" >&2
  echo "usage: ./run.sh [$(IFS="|"; echo "${programs[*]}")] [FOLDER]" >&2
  exit 2
fi
"$here/scripts/install-dependencies.sh"
[ -x "$here/build/programs/$program" ] ||
  echo "building $program: the first build takes a few minutes, later ones a few seconds"
"$here/scripts/build.sh" "$program"
mkdir -p "$folder"
status=0
"$here/build/programs/$program" "$folder" || status=$?
echo "$program ended with status $status; $folder/coreargs.dat holds:"
cat "$folder/coreargs.dat"
exit "$status"
