#!/usr/bin/env bash
# Checks that every C++ file of the project is laid out as .clang-format says;
# with --fix, lays them out so. Installs clang-format when it is missing.
# Usage: scripts/check-format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || scripts/install-dependencies.sh clang-format
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
else
  clang-format --dry-run --Werror "${files[@]}"
  echo "layout: ${#files[@]} files as .clang-format says"
fi
