#!/usr/bin/env bash
# Installs what is missing, builds, and starts a program as the host would.
# Usage: ./run.sh [brelt|twinox|clavo|quenta] [FOLDER]
# Without a FOLDER the program works in demo/ beside this script.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=${1:-quenta}
folder=${2:-$here/demo}
"$here/scripts/install-dependencies.sh"
"$here/scripts/build.sh"
mkdir -p "$folder"
status=0
"$here/build/programs/$program" "$folder" || status=$?
echo "$program ended with status $status; $folder/coreargs.dat holds:"
cat "$folder/coreargs.dat"
exit "$status"
