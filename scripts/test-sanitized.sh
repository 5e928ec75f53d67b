#!/usr/bin/env bash
# Builds everything again with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ and runs every test there, except the gigabyte files
# (label "large"), which take minutes at -O0 and are run by ./test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCOREDIALOGS_WERROR=ON -DCOREDIALOGS_SANITIZE=ON >/dev/null
cmake --build build-asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
# GCC's AddressSanitizer allocator is not safe across fork(). Where no session
# bus runs, the first accessibility call makes libdbus fork a process that
# starts one, while the window's thread allocates; the child, which allocates
# before it runs the bus launcher, can then wait forever on a lock held at the
# fork. A bus of this run's own spares the programs that fork; ./test.sh keeps
# testing the start without a bus.
dbus-run-session -- ctest --test-dir build-asan --output-on-failure --parallel 2 --label-exclude large
