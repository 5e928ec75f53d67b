#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every
# test: unit, widget (offscreen), process and end-to-end (private X server).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/install-dependencies.sh"
"$here/scripts/build.sh"
ctest --test-dir "$here/build" --output-on-failure --parallel 2
