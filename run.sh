#!/usr/bin/env bash
# Installs what building and running need (not the tests' tool chain), builds
# one program without the tests in build-run/, with as many jobs as the
# machine has cores, and starts it as the host would.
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
"$here/scripts/install-dependencies.sh" --run
build=$here/build-run
[ -x "$build/programs/$program" ] ||
  echo "building $program: the first build takes a few minutes, later ones a few seconds"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOREDIALOGS_BUILD_TESTS=OFF \
  "${launcher[@]}" >/dev/null
cmake --build "$build" --target "$program" --parallel "$(nproc)"
mkdir -p "$folder"
status=0
"$build/programs/$program" "$folder" || status=$?
echo "$program ended with status $status; $folder/coreargs.dat holds:"
cat "$folder/coreargs.dat"
exit "$status"
