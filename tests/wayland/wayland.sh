#!/usr/bin/env bash
# The program on Wayland: a headless weston of its own, in a private runtime
# folder, with no X server to fall back on.
# 1. The real program, left to choose its platform in a Wayland session,
#    connects natively, makes its titled window and stays up; the
#    compositor's close request (sent through close_proxy.py) ends it at once
#    with status 0.
# 2. The windows, driven by wayland_driver: the main window stays up,
#    "&Status" opens the modal status window, "&OK" closes it, and closing
#    the main window ends the program with status 0.
# 3. Weston ends, and no process of the run is left.
# A process that does not end in time leaves its threads' backtraces in
# FOLDER/<name>-backtrace.txt, and the test fails.
# Usage: wayland.sh PROGRAM DRIVER FOLDER [SHOTS]   (logs are left in FOLDER;
# with SHOTS, the driver's screenshots of the windows are written there)
set -uo pipefail

program=$1
driver=$2
out=$3
shots=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out" && out=$(cd "$out" && pwd)

fail() {
    echo "wayland: $*" >&2
    exit 1
}

# A short path: the socket's full name must fit in 108 bytes.
runtime=$(mktemp -d /tmp/knuffeloor-wayland.XXXXXX) || fail "no runtime folder"
chmod 700 "$runtime"
socket=knuffeloor-$$

weston_pid=
proxy_pid=
app_pid=
cleanup() {
    [[ -n $app_pid ]] && kill -KILL "$app_pid" 2>/dev/null
    [[ -n $proxy_pid ]] && kill "$proxy_pid" 2>/dev/null
    [[ -n $weston_pid ]] && kill "$weston_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT

# Waits up to `seconds` for the process app_pid, named `name`, to end, and
# gives its status. One that is still there has its threads' backtraces saved
# and shown, and is killed.
end_within() {
    local seconds=$1 name=$2 deadline
    deadline=$(($(date +%s%N) + seconds * 1000000000))
    # bash reaps its children as they end, so kill -0 fails from then on.
    while kill -0 "$app_pid" 2>/dev/null; do
        if (($(date +%s%N) > deadline)); then
            gdb -batch -p "$app_pid" -ex 'thread apply all bt' >"$out/$name-backtrace.txt" 2>&1
            echo "wayland: the $name did not end within $seconds s; its threads:" >&2
            grep -E '^(Thread|#)' "$out/$name-backtrace.txt" >&2
            kill -KILL "$app_pid"
            break
        fi
        sleep 0.05
    done
    wait "$app_pid"
}

# wait_for WHAT PID LOG COMMAND...: runs COMMAND until it succeeds, at most
# 30 s (a busy machine, other tests beside this one, takes seconds to start a
# compositor); fails saying WHAT was waited for, or at once if PID ends
# (with the end of LOG).
wait_for() {
    local what=$1 pid=$2 log=$3 deadline=$((SECONDS + 30))
    shift 3
    until "$@"; do
        kill -0 "$pid" 2>/dev/null || fail "waiting for $what, it ended: $(grep -v '^\[' "$log" | tail -n 5)"
        ((SECONDS < deadline)) || fail "waited 30 s in vain for $what"
        sleep 0.1
    done
}

# No panel, so that nothing in the screenshots changes with the time of day.
cat >"$out/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff3a6ea5
INI
weston_args=(--backend=headless-backend.so --socket="$socket" --width=640 --height=400
    --config="$out/weston.ini")
# The screenshooter works with a renderer that keeps pixels, and only when
# the compositor is started for debugging.
[[ -n $shots ]] && weston_args+=(--use-pixman --debug)

session=(env -u DISPLAY -u QT_QPA_PLATFORM -u QT_QPA_PLATFORMTHEME
    XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" XDG_SESSION_TYPE=wayland)

"${session[@]}" weston "${weston_args[@]}" >"$out/weston.log" 2>&1 &
weston_pid=$!
wait_for "weston's socket" "$weston_pid" "$out/weston.log" test -S "$runtime/$socket"

# 1. The real program, through a socket that passes everything on and can
# send it the compositor's close request. The protocol log shows the window it
# makes.
"${session[@]}" python3 "$here/close_proxy.py" "$runtime/proxy" "$runtime/$socket" \
    >"$out/proxy.log" 2>&1 &
proxy_pid=$!
wait_for "the proxy's socket" "$proxy_pid" "$out/proxy.log" test -S "$runtime/proxy"
WAYLAND_DEBUG=client "${session[@]}" WAYLAND_DISPLAY=proxy "$program" >"$out/program.out" \
    2>"$out/program.log" &
app_pid=$!
title='Knuffeloor - door ons'
shown() {
    grep -q "xdg_toplevel@[0-9]*\.set_title(\"$title\")" "$out/program.log" &&
        grep -q 'xdg_surface@[0-9]*\.configure(' "$out/program.log"
}
wait_for "a window titled '$title' that weston configured" "$app_pid" "$out/program.log" shown
sleep 3
kill -0 "$app_pid" 2>/dev/null || fail "the program did not stay up"
echo "wayland: the program runs natively on weston: $(grep -c . "$out/program.log") protocol lines"
grep -q '^shown ' "$out/proxy.log" || fail "the proxy saw no window shown: $(cat "$out/proxy.log")"
kill -USR1 "$proxy_pid"
end_within 5 program
status=$?
app_pid=
grep -q '^close ' "$out/proxy.log" || fail "no close request was sent: $(cat "$out/proxy.log")"
((status == 0)) || fail "the program ended with status $status when asked to close"
echo "wayland: the compositor's close request ends the program with status 0"
kill "$proxy_pid"
wait "$proxy_pid" 2>/dev/null
proxy_pid=

# 2. The windows, driven: about two seconds, more with screenshots.
"${session[@]}" QT_QPA_PLATFORM=wayland "$driver" ${shots:+"$shots"} >"$out/driver.log" 2>&1 &
app_pid=$!
end_within 20 driver
status=$?
app_pid=
((status == 0)) || fail "the driver ended with status $status: $(tail -n 5 "$out/driver.log")"
echo "wayland: main window, status window and a clean end on weston"

# 3. Weston and whatever it started end with it.
children=$(pgrep -P "$weston_pid" | tr '\n' ' ')
kill "$weston_pid"
wait "$weston_pid" 2>/dev/null
weston_pid=
# A process that has ended but is not yet reaped counts as gone.
running() {
    local state
    state=$(ps -o stat= -p "$1") && [[ $state != Z* ]]
}
for pid in $children; do
    for _ in $(seq 50); do
        running "$pid" || break
        sleep 0.1
    done
    running "$pid" && fail "process $pid ($(ps -o comm= -p "$pid")) was left behind"
done
[[ -e $runtime/$socket ]] && fail "weston left its socket behind"
echo "wayland: nothing left behind (weston and its clients $children)"
