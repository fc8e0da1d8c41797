#!/usr/bin/env bash
# make stress-x: the tests that start X servers, many at once, again and again,
# to show that none fails by chance (a server that is not one's own, a wait
# that runs out on a busy machine).
# 1. Two streams of short X sessions against each other, SESSIONS each: an X
#    server with its window manager (scripts/x-server --window-manager), one
#    client, the end.
# 2. ROUNDS rounds of the Linux end-to-end tests (ctest -L end-to-end) and, when
#    the Windows build is there, of the Win32 program's under Wine (wine_*),
#    each with JOBS tests at once (default 4: more than this machine's cores).
# Every round runs to its end; the summary gives each round's time and result,
# and the status is 1 if any session or round failed.
#   stress.sh BUILD ROUNDS SESSIONS   (WINDOWS_BUILD: default build-windows)
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1

build=$1
rounds=$2
sessions=$3
windows_build=${WINDOWS_BUILD:-build-windows}
jobs=${JOBS:-4}
out=$build/stress-x
rm -rf "$out"
mkdir -p "$out"
summary=()
failed=0

# stream NAME: SESSIONS short sessions in a row; one line per failure in
# $out/NAME.failed, the log of each kept.
stream() {
    local name=$1 i status
    for ((i = 1; i <= sessions; i++)); do
        status=0
        scripts/x-server --dir "$out/$name/$i" --window-manager -- \
            xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>>"$out/$name.err" || status=$?
        if ((status != 0)); then
            echo "session $i: status $status (see $out/$name/$i)" >>"$out/$name.failed"
        else
            rm -rf "${out:?}/$name/$i"
        fi
    done
}

echo "stress-x: two streams of $sessions X sessions each"
start=$SECONDS
stream a &
stream b &
wait
for name in a b; do
    bad=0
    [[ -f $out/$name.failed ]] && bad=$(wc -l <"$out/$name.failed")
    ((bad == 0)) || { failed=1; cat "$out/$name.failed"; }
    summary+=("sessions, stream $name: $((sessions - bad)) of $sessions passed")
done
summary+=("sessions: $((2 * sessions)) in $((SECONDS - start)) s")

# round LABEL COMMAND...: one round, timed, its output kept.
round() {
    local label=$1 status=0 start=$SECONDS
    shift
    "$@" >"$out/$label.log" 2>&1 || status=$?
    local seconds=$((SECONDS - start)) result
    if ((status == 0)); then
        result=passed
    else
        result="FAILED: $(grep -E '^[[:space:]]*[0-9]+ - ' "$out/$label.log" | tr -s ' ' | paste -sd, -) ($out/$label.log)"
        failed=1
    fi
    summary+=("$label: $seconds s, $result")
    echo "stress-x: $label: $seconds s, $result"
}

windows=false
if [[ -f $windows_build/CTestTestfile.cmake ]]; then
    windows=true
else
    summary+=("no Windows build in $windows_build: the Wine tests were left out (make test-windows builds it)")
fi
for ((r = 1; r <= rounds; r++)); do
    round "end-to-end-$r" ctest --test-dir "$build" -L end-to-end -j "$jobs" --output-on-failure
    if $windows; then
        round "wine-$r" env WINDOWS_BUILD="$windows_build" JOBS="$jobs" scripts/test-windows -R '^wine_'
    fi
done

echo
echo "stress-x: summary ($(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg) at the end)"
printf '  %s\n' "${summary[@]}"
exit "$failed"
