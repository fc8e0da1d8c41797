#!/usr/bin/env bash
# Builds what Windows users download (knuffeloor.exe, the portable zip and the
# installer) twice, from two clones of the last commit at paths of different
# lengths, one after the other, with a different umask, time zone and locale, and
# checks that each file is identical to the bit in both.
#
#   tests/install/reproducible-windows.sh [REPO]     REPO defaults to this checkout
#
# Each build is `make windows` without the tests. Uncommitted changes are not in
# the clones.
set -euo pipefail

source "$(dirname "$0")/two_builds.sh"
two_builds reproducible-windows "${1:-$(dirname "$0")/../..}" env WINDOWS_TESTS=OFF make windows

names=()
for file in "$first"/build-windows/knuffeloor*.exe "$first"/build-windows/knuffeloor*.zip; do
    names+=("$(basename "$file")")
done
if ((${#names[@]} != 3)); then
    echo "FAIL: expected the program, the zip and the installer, found: ${names[*]}" >&2
    exit 1
fi

failed=0
for name in "${names[@]}"; do
    if cmp -s "$first/build-windows/$name" "$second/build-windows/$name"; then
        echo "reproducible-windows: $name is identical in both builds" \
            "($(sha256sum <"$first/build-windows/$name" | cut -c1-16))"
    else
        echo "FAIL: the two builds of $name differ" >&2
        cmp -l "$first/build-windows/$name" "$second/build-windows/$name" | head -5 >&2 || true
        failed=1
    fi
done
if ((failed)); then
    # The builds stay for a closer look.
    trap - EXIT
    echo "both builds are kept in $work" >&2
    exit 1
fi
