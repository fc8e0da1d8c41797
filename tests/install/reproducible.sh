#!/usr/bin/env bash
# Builds the Debian package twice, from two clones of the last commit at paths of
# different lengths, one after the other, with a different umask, time zone and
# locale, and checks that the two .deb files are identical to the bit.
#
#   tests/install/reproducible.sh [REPO]     REPO defaults to this checkout
#
# Each build is `make package`, which builds only the program. Uncommitted changes
# are not in the clones.
set -euo pipefail

source "$(dirname "$0")/two_builds.sh"
two_builds reproducible "${1:-$(dirname "$0")/../..}" make package

debs=("$first"/build/*.deb)
name=$(basename "${debs[0]}")
[[ ${#debs[@]} -eq 1 && -f $second/build/$name ]] || { echo "FAIL: no $name in both builds" >&2; exit 1; }

if cmp -s "$first/build/$name" "$second/build/$name"; then
    echo "reproducible: $name is identical in both builds ($(sha256sum <"$first/build/$name" | cut -c1-16))"
    exit 0
fi

# Say where they differ: the control or the data archive, and which files. The
# builds stay for a closer look.
trap - EXIT
echo "FAIL: the two builds of $name differ; both are kept in $work" >&2
for side in "$first" "$second"; do
    mkdir -p "$side/unpacked"
    (cd "$side/unpacked" && ar x "$side/build/$name" && dpkg-deb -R "$side/build/$name" tree) || true
done
for member in debian-binary control.tar.gz data.tar.gz; do
    [[ -f $first/unpacked/$member ]] || continue
    cmp -s "$first/unpacked/$member" "$second/unpacked/$member" || echo "  $member differs" >&2
done
diff -r "$first/unpacked/tree" "$second/unpacked/tree" >&2 || true
diff <(dpkg-deb -c "$first/build/$name") <(dpkg-deb -c "$second/build/$name") >&2 || true
exit 1
