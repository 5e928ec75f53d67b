#!/usr/bin/env bash
# Builds the Debian package the way a packager would and checks it: configures
# build-package/ with the tests off (Release, -O3, Debian's hardening flags,
# warnings as errors), runs cpack and lintian, unpacks the package into a
# temporary root and runs every installed program there: --version, its man
# page through man -l, its bash completion, and a batch run whose coreargs.dat
# is compared byte for byte; the icon is there at every size. Run by
# .ci/run; needs root (or sudo) for the packages it installs.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh cmake ninja-build g++ qt6-base-dev libfontconfig-dev librsvg2-bin dpkg-dev file lintian man-db
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
LDFLAGS=$(dpkg-buildflags --get LDFLAGS) \
  cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCOREDIALOGS_WERROR=ON \
  -DCOREDIALOGS_BUILD_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build build-package
rm -f build-package/*.deb
(cd build-package && cpack -G DEB >/dev/null)

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-package/CMakeCache.txt)
deb=build-package/coredialogs_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "no package $deb; cpack wrote: $(ls build-package/*.deb)"; exit 1; }
echo "== $deb"
dpkg-deb --field "$deb" Package Version Architecture Maintainer Section Depends

failed=0
fail() { echo "FAILED: $*"; failed=1; }
for field in Maintainer Section Depends Description; do
  [ -n "$(dpkg-deb --field "$deb" "$field")" ] || fail "the package has no $field"
done

echo "== lintian"
lintian --display-info --fail-on error "$deb" || fail "lintian reports an error"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# A program's batch run: PROGRAM, its actions, and the coreargs.dat expected (printf form).
expect_batch() {
  local program=$1 expected=$2
  shift 2
  local folder=$root/work-$program
  mkdir -p "$folder"
  "$root/usr/bin/$program" --batch "$@" "$folder" || fail "$program --batch $* ended with status $?"
  cmp -s "$folder/coreargs.dat" <(printf "$expected") ||
    fail "$program --batch $* wrote: $(od -c "$folder/coreargs.dat" | head -n 5)"
}

echo "== the installed programs"
programs=$(ls "$root/usr/bin")
[ -n "$programs" ] || fail "the package installs no program"
for program in $programs; do
  "$root/usr/bin/$program" --version | grep -qx "$program $version" ||
    fail "$program --version does not print $program $version"
  page=$root/usr/share/man/man1/$program.1.gz
  if [ ! -f "$page" ]; then
    fail "$program has no man page"
  else
    rendered=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man -l $page failed"
    [ -z "$rendered" ] || fail "man -l $page warns: $rendered"
    MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q "^NAME" || fail "man -l $page renders no NAME section"
  fi
  echo "$program: --version and man page checked"
done

echo "== bash completion and icon"
for program in $programs; do
  script=$root/usr/share/bash-completion/completions/$program
  if [ ! -f "$script" ]; then
    fail "$program has no bash completion"
  else
    bash -c 'source "$1" && complete -p "$2"' - "$script" "$program" >/dev/null 2>&1 ||
      fail "$script binds no completion to $program"
  fi
done
icons=$root/usr/share/icons/hicolor
[ -f "$icons/scalable/apps/coredialogs.svg" ] || fail "the package installs no icon drawing"
for size in 16 32 48 256; do
  [ -f "$icons/${size}x${size}/apps/coredialogs.png" ] || fail "the package installs no ${size}x${size} icon"
done

cancelled='CANCELLED=1\r\n'
expect_batch quenta 'Component_name=f\r\nData_Bit_Width=16\r\nMemory_Depth=32\r\nMemory_Depth_Power=5\r\nDual_Port_Memory=FALSE\r\nCreate_RLOCS_for_TBUFs=FALSE\r\n' --name f
expect_batch brelt "$cancelled" --cancel
expect_batch twinox "$cancelled" --cancel
expect_batch clavo "$cancelled" --cancel

[ "$failed" -eq 0 ] && echo "the package passed every check"
exit "$failed"
