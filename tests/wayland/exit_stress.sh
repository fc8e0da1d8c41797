#!/usr/bin/env bash
# The real program closed on Wayland, many times in a row, under load: each run
# starts it on a headless weston, waits for its window's first frame, sends the
# compositor's close request (xdg_toplevel.close, through close_proxy.py) and
# times how long the process takes to end. Every run must end with status 0
# within EXIT_LIMIT_MS (default 2000). A process still there after
# HANG_SECONDS (default 10) counts as hung: its threads' backtraces are saved
# in FOLDER/hang-RUN.txt and it is killed.
# Usage: exit_stress.sh PROGRAM FOLDER [RUNS]   (RUNS: default 300)
# LOAD busy loops (default: one per core) keep the processors busy meanwhile.
# Not part of the test suite: make stress-wayland-exit runs it.
set -uo pipefail

program=$1
out=$2
runs=${3:-300}
limit_ms=${EXIT_LIMIT_MS:-2000}
hang_seconds=${HANG_SECONDS:-10}
load=${LOAD:-$(nproc)}
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out" && out=$(cd "$out" && pwd)

fail() {
    echo "exit-stress: $*" >&2
    exit 1
}
command -v gdb >/dev/null || fail "gdb is not installed (scripts/install-deps)"

runtime=$(mktemp -d /tmp/knuffeloor-exit-stress.XXXXXX) || fail "no runtime folder"
chmod 700 "$runtime"
weston_pid=
proxy_pid=
app_pid=
busy=()
cleanup() {
    [[ -n $app_pid ]] && kill -KILL "$app_pid" 2>/dev/null
    [[ -n $proxy_pid ]] && kill "$proxy_pid" 2>/dev/null
    [[ -n $weston_pid ]] && kill "$weston_pid" 2>/dev/null
    ((${#busy[@]})) && kill "${busy[@]}" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT

session=(env -u DISPLAY -u QT_QPA_PLATFORM -u QT_QPA_PLATFORMTHEME
    XDG_RUNTIME_DIR="$runtime" XDG_SESSION_TYPE=wayland)
printf '[core]\nidle-time=0\n[shell]\npanel-position=none\n' >"$out/weston.ini"
"${session[@]}" weston --backend=headless-backend.so --socket=weston --width=640 --height=400 \
    --config="$out/weston.ini" >"$out/weston.log" 2>&1 &
weston_pid=$!
"${session[@]}" python3 "$here/close_proxy.py" "$runtime/proxy" "$runtime/weston" \
    >"$out/proxy.log" 2>&1 &
proxy_pid=$!
# (Seconds on a busy machine.)
deadline=$((SECONDS + 30))
until [[ -S $runtime/weston && -S $runtime/proxy ]]; do
    kill -0 "$weston_pid" 2>/dev/null || fail "weston did not start: $(tail -n 5 "$out/weston.log")"
    kill -0 "$proxy_pid" 2>/dev/null || fail "the proxy did not start: $(tail -n 5 "$out/proxy.log")"
    ((SECONDS < deadline)) || fail "waited 30 s in vain for the sockets of weston and the proxy"
    sleep 0.1
done

for ((i = 0; i < load; i++)); do
    (while :; do :; done) &
    busy+=($!)
done

# Microseconds of bash's clock.
now_us() {
    local t=$EPOCHREALTIME
    echo $((10#${t/./}))
}
# Waits until the proxy's log has `count` lines starting with `word`.
wait_log() {
    local word=$1 count=$2 deadline=$((SECONDS + 30))
    while (($(grep -c "^$word " "$out/proxy.log") < count)); do
        ((SECONDS < deadline)) || return 1
        [[ -z $app_pid ]] || kill -0 "$app_pid" 2>/dev/null || return 1
        sleep 0.02
    done
}

times=()
slow=0
failed=0
hung=0
for ((run = 1; run <= runs; run++)); do
    "${session[@]}" WAYLAND_DISPLAY=proxy "$program" >>"$out/program.log" 2>&1 &
    app_pid=$!
    if ! wait_log shown "$run"; then
        fail "run $run: the program showed no window (program.log, proxy.log)"
    fi
    start=$(now_us)
    kill -USR1 "$proxy_pid"
    # bash reaps its children as they end, so kill -0 fails from then on.
    hang=false
    while kill -0 "$app_pid" 2>/dev/null; do
        if (($(now_us) - start > hang_seconds * 1000000)); then
            gdb -batch -p "$app_pid" -ex 'thread apply all bt' >"$out/hang-$run.txt" 2>&1
            kill -KILL "$app_pid"
            hang=true
            break
        fi
        sleep 0.005
    done
    end=$(now_us)
    wait "$app_pid" 2>/dev/null
    status=$?
    app_pid=
    ms=$(((end - start) / 1000))
    times+=("$ms $run")
    if $hang; then
        hung=$((hung + 1))
        echo "exit-stress: run $run hung; backtraces in $out/hang-$run.txt" >&2
    elif ((status != 0)); then
        failed=$((failed + 1))
        echo "exit-stress: run $run ended with status $status" >&2
    elif ((ms > limit_ms)); then
        slow=$((slow + 1))
        echo "exit-stress: run $run took $ms ms" >&2
    fi
    # The next run starts once the proxy has seen this one hang up.
    wait_log gone "$run" || true
done

sorted=$(printf '%s\n' "${times[@]}" | sort -n)
median=$(sed -n "$(((runs + 1) / 2))p" <<<"$sorted" | cut -d' ' -f1)
read -r slowest slowest_run <<<"$(tail -n 1 <<<"$sorted")"
echo "exit-stress: $runs closes with $load busy loops: $((runs - slow - failed - hung)) ended" \
    "with status 0 within $limit_ms ms, $slow slower, $failed with another status, $hung hung;" \
    "median $median ms, slowest $slowest ms (run $slowest_run)"
((slow == 0 && failed == 0 && hung == 0))
