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

repo=$(cd "${1:-$(dirname "$0")/../..}" && git rev-parse --show-toplevel)
commit=$(git -C "$repo" rev-parse HEAD)
if [[ -n $(git -C "$repo" status --porcelain --untracked-files=no) ]]; then
    echo "reproducible-windows: note: uncommitted changes are not checked, only $commit"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# build DIR UMASK TZ LOCALE: clone the commit into DIR and build there.
build() {
    local dir=$1 mask=$2 zone=$3 locale=$4 started
    started=$(date +%s)
    git clone -q --no-hardlinks "$repo" "$dir"
    git -C "$dir" checkout -q --detach "$commit"
    (
        cd "$dir"
        umask "$mask"
        env -u SOURCE_DATE_EPOCH TZ="$zone" LC_ALL="$locale" WINDOWS_TESTS=OFF \
            make windows >"$dir.log" 2>&1
    ) || { cat "$dir.log" >&2; echo "FAIL: make windows in $dir" >&2; exit 1; }
    echo "reproducible-windows: built in $dir in $(($(date +%s) - started)) s"
}

first=$work/a
second=$work/a-second-clone-on-a-longer-path/knuffeloor
build "$first" 022 UTC C.UTF-8
build "$second" 002 Pacific/Auckland C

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
