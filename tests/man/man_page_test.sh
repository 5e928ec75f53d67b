#!/usr/bin/env bash
# Checks a program's man page against the program itself: every option that
# PROGRAM --help lists appears on the page, the page's title line carries the
# version that PROGRAM --version prints, and groff renders it without a warning.
# Usage: man_page_test.sh PROGRAM PAGE
set -uo pipefail
program=$1 page=$2
failed=0
fail() { echo "$page: $*"; failed=1; }

# The page's text with roff's escaped hyphens and font changes undone.
text=$(sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$page")

# Options are the first column of the indented lines that start with a dash,
# e.g. "  -h, --help    Displays ..." or "  --name <TEXT>  Sets ...".
options=$("$program" --help | sed -n 's/^ \{1,\}\(-[^ ]\([^ ]\| [^ ]\)*\).*/\1/p' |
  grep -oE '(^|[ ,])--?[A-Za-z][A-Za-z0-9-]*' | tr -d ' ,')
[ -n "$options" ] || fail "$program --help lists no options"
for option in $options; do
  grep -qE -- "(^|[^A-Za-z0-9-])$option([^A-Za-z0-9-]|\$)" <<<"$text" ||
    fail "option $option of --help is missing"
done

version=$("$program" --version | grep -oE '[0-9]+(\.[0-9]+)+' | head -n 1)
grep -qE "^\.TH .* ${version//./\\.}\"" "$page" ||
  fail "the title line does not carry version $version: $(grep '^\.TH' "$page")"

warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns: $warnings"

[ "$failed" -eq 0 ] && echo "passed"
exit "$failed"
