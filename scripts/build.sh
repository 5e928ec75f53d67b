#!/usr/bin/env bash
# Configures build/ (warnings are errors) and builds the given targets, or
# everything when none is given. Uses ccache when it is installed, so rebuilds
# in other checkouts are quick.
# Usage: scripts/build.sh [TARGET ...]
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOREDIALOGS_WERROR=ON "${launcher[@]}" >/dev/null
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
cmake --build build "${targets[@]}"
