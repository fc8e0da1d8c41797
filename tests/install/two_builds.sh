# Sourced by the reproducibility checks: two builds of the last commit, from two
# clones at paths of different lengths, one after the other, with a different
# umask, time zone and locale. Uncommitted changes are not in the clones.
#
#   two_builds NAME REPO COMMAND...
#
# runs COMMAND (e.g. `make package`) in both clones and sets $work, $first and
# $second; $work is removed on exit unless the caller clears the trap.

two_builds() {
    local name=$1 repo_arg=$2
    shift 2
    local repo commit
    repo=$(cd "$repo_arg" && git rev-parse --show-toplevel)
    commit=$(git -C "$repo" rev-parse HEAD)
    if [[ -n $(git -C "$repo" status --porcelain --untracked-files=no) ]]; then
        echo "$name: note: uncommitted changes are not checked, only $commit"
    fi

    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT

    first=$work/a
    second=$work/a-second-clone-on-a-longer-path/knuffeloor
    _two_builds_one "$name" "$repo" "$commit" "$first" 022 UTC C.UTF-8 "$@"
    _two_builds_one "$name" "$repo" "$commit" "$second" 002 Pacific/Auckland C "$@"
}

# One clone of the commit into DIR, built there with COMMAND.
_two_builds_one() {
    local name=$1 repo=$2 commit=$3 dir=$4 mask=$5 zone=$6 locale=$7 started
    shift 7
    started=$(date +%s)
    git clone -q --no-hardlinks "$repo" "$dir"
    git -C "$dir" checkout -q --detach "$commit"
    (
        cd "$dir"
        umask "$mask"
        env -u SOURCE_DATE_EPOCH TZ="$zone" LC_ALL="$locale" "$@" >"$dir.log" 2>&1
    ) || { cat "$dir.log" >&2; echo "FAIL: $* in $dir" >&2; exit 1; }
    echo "$name: built in $dir in $(($(date +%s) - started)) s"
}
