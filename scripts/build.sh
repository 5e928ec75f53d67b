#!/usr/bin/env bash
# Configures and builds into build/ (warnings are errors). Uses ccache when it
# is installed, so rebuilds in other checkouts are quick.
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOREDIALOGS_WERROR=ON "${launcher[@]}" >/dev/null
cmake --build build
