#!/usr/bin/env bash
# Builds the web front end twice, from two clones of the last commit at paths of
# different lengths, one after the other, with a different umask, time zone and
# locale, and checks that the zip, and so every file of the site, is identical
# to the bit in both.
#
#   tests/install/reproducible-web.sh [REPO]     REPO defaults to this checkout
#
# Each build is `make web`. Uncommitted changes are not in the clones.
set -euo pipefail

source "$(dirname "$0")/two_builds.sh"
two_builds reproducible-web "${1:-$(dirname "$0")/../..}" make web

zip=$(basename "$(ls "$first"/build-web/knuffeloor-*-web.zip)")
if cmp -s "$first/build-web/$zip" "$second/build-web/$zip" &&
    diff -r "$first/build-web/site" "$second/build-web/site" >/dev/null; then
    echo "reproducible-web: $zip and the site are identical in both builds" \
        "($(sha256sum <"$first/build-web/$zip" | cut -c1-16))"
else
    echo "FAIL: the two builds of the web front end differ" >&2
    diff -rq "$first/build-web/site" "$second/build-web/site" >&2 || true
    trap - EXIT
    echo "both builds are kept in $work" >&2
    exit 1
fi
