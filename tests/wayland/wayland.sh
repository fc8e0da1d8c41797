#!/usr/bin/env bash
# The program on Wayland: a headless weston of its own, in a private runtime
# folder, with no X server to fall back on.
# 1. The real program, left to choose its platform in a Wayland session,
#    connects natively, makes its titled window and stays up.
# 2. The windows, driven by wayland_driver: the main window stays up,
#    "&Status" opens the modal status window, "&OK" closes it, and closing
#    the main window ends the program with status 0.
# 3. Weston ends, and no process of the run is left.
# Usage: wayland.sh PROGRAM DRIVER FOLDER [SHOTS]   (logs are left in FOLDER;
# with SHOTS, the driver's screenshots of the windows are written there)
set -uo pipefail

program=$1
driver=$2
out=$3
shots=${4:-}
rm -rf "$out"
mkdir -p "$out"

fail() {
    echo "wayland: $*" >&2
    exit 1
}

# A short path: the socket's full name must fit in 108 bytes.
runtime=$(mktemp -d /tmp/knuffeloor-wayland.XXXXXX) || fail "no runtime folder"
chmod 700 "$runtime"
socket=knuffeloor-$$

weston_pid=
app_pid=
cleanup() {
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null
    [[ -n $weston_pid ]] && kill "$weston_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT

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
for _ in $(seq 100); do
    [[ -S $runtime/$socket ]] && break
    kill -0 "$weston_pid" 2>/dev/null || fail "weston did not start: $(tail -n 5 "$out/weston.log")"
    sleep 0.1
done
[[ -S $runtime/$socket ]] || fail "weston made no socket"

# 1. The real program. The protocol log shows the window it makes.
WAYLAND_DEBUG=client "${session[@]}" "$program" >"$out/program.out" 2>"$out/program.log" &
app_pid=$!
title='Knuffeloor - door ons'
shown() {
    grep -q "xdg_toplevel@[0-9]*\.set_title(\"$title\")" "$out/program.log" &&
        grep -q 'xdg_surface@[0-9]*\.configure(' "$out/program.log"
}
for _ in $(seq 100); do
    shown && break
    kill -0 "$app_pid" 2>/dev/null ||
        fail "the program ended: $(grep -v '^\[' "$out/program.log" | tail -n 5)"
    sleep 0.1
done
shown || fail "the program made no window titled '$title' that weston configured"
sleep 3
kill -0 "$app_pid" 2>/dev/null || fail "the program did not stay up"
echo "wayland: the program runs natively on weston: $(grep -c . "$out/program.log") protocol lines"
kill "$app_pid"
wait "$app_pid" 2>/dev/null
app_pid=

# 2. The windows, driven.
"${session[@]}" QT_QPA_PLATFORM=wayland timeout -k 5 60 "$driver" ${shots:+"$shots"} \
    >"$out/driver.log" 2>&1
status=$?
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
