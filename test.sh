#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every
# test: unit, widget (offscreen), process and end-to-end (private X server),
# and checks that no test wrote into the home folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/install-dependencies.sh"
"$here/scripts/build.sh"
# Each test has a home folder of its own in build/test-homes, so the home folder
# of the run stays as empty as it starts.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME=$home ctest --test-dir "$here/build" --output-on-failure --parallel 2
if [ -n "$(ls -A "$home")" ]; then
  echo "test.sh: the tests wrote into the home folder:" >&2
  find "$home" -mindepth 1 >&2
  exit 1
fi
