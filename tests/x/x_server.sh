#!/usr/bin/env bash
# scripts/x-server hands back the server it started and no other:
# 1. servers started side by side each answer their own cookie only, and
#    refuse a client without one; none resets when its last client leaves
#    (a reset drops a client that is still connecting);
# 2. a server that ends right after reporting its display is replaced;
# 3. a "server" that reports the display of another session's server is not
#    taken for ours, and the call gives up in seconds, not at its time-out;
# 4. the same for one that reports a server letting any client in;
# 5. as a command: the command's exit status, the window manager managing
#    the screen, nothing left running afterwards, and the server ended with
#    the script when that is killed with SIGKILL.
# The faulty servers are stand-ins named Xvfb, found first on PATH.
#   x_server.sh X-SERVER FOLDER   (the logs stay in FOLDER)
set -euo pipefail
x_server=$(realpath "$1")
out=$2
rm -rf "$out"
mkdir -p "$out"
out=$(realpath "$out")

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

source "$x_server"
# Whatever fails, nothing of the test is left running.
open_pid=
finish() {
    touch "$out/end"
    x_server_stop
    [[ -z $open_pid ]] || kill "$open_pid" 2>/dev/null || true
}
trap finish EXIT

# answers DISPLAY COOKIE-FILE: a client with that cookie file is let in.
answers() {
    DISPLAY=$1 XAUTHORITY=$2 timeout 10 xdpyinfo >/dev/null 2>&1
}

# 1. Three at once, each in a subshell of its own that keeps its server up
# until told to end.
for i in 1 2 3; do
    (
        x_server_start "$out/side-$i" -screen 0 64${i}x480x24 || exit 1
        echo "$DISPLAY" >"$out/side-$i/reported"
        until [[ -e $out/end ]]; do sleep 0.1; done
        x_server_stop
    ) &
done
for i in 1 2 3; do
    deadline=$((SECONDS + 60))
    until [[ -s $out/side-$i/reported ]]; do
        ((SECONDS < deadline)) || fail "side by side: server $i never answered"
        sleep 0.1
    done
done
displays=()
for i in 1 2 3; do
    display=$(cat "$out/side-$i/reported")
    displays+=("$display")
    [[ $(DISPLAY=$display XAUTHORITY=$out/side-$i/xauthority xdpyinfo | grep dimensions) == *" 64${i}x480 "* ]] ||
        fail "side by side: $display is not the server started for $i"
    answers "$display" /dev/null && fail "side by side: $display lets in a client without a cookie"
    # A reset would clear the root window's properties.
    DISPLAY=$display XAUTHORITY=$out/side-$i/xauthority xprop -root -f KNUFFELOOR_MARK 8s -set KNUFFELOOR_MARK "$i"
    [[ $(DISPLAY=$display XAUTHORITY=$out/side-$i/xauthority xprop -root KNUFFELOOR_MARK) == *"= \"$i\""* ]] ||
        fail "side by side: $display reset when its last client left"
    for j in 1 2 3; do
        ((i == j)) && continue
        answers "$display" "$out/side-$j/xauthority" && fail "side by side: $display takes the cookie of server $j"
    done
done
[[ $(printf '%s\n' "${displays[@]}" | sort -u | wc -l) == 3 ]] || fail "side by side: displays ${displays[*]}"
touch "$out/end"
wait
echo "side by side: ${displays[*]}, each answering its own cookie alone"

# A folder of stand-ins named Xvfb; the real one is $real_xvfb.
real_xvfb=$(command -v Xvfb)
stand_in() {
    mkdir -p "$out/$1-bin"
    printf '#!/usr/bin/env bash\n%s\n' "$2" >"$out/$1-bin/Xvfb"
    chmod +x "$out/$1-bin/Xvfb"
    echo "$out/$1-bin:$PATH"
}

# 2. The first server ends right after reporting its display; the next is real.
path=$(stand_in dies "
if [[ ! -e $out/dies-once ]]; then
    touch $out/dies-once
    echo 71 >&3
    exit 0
fi
exec $real_xvfb \"\$@\"")
PATH=$path x_server_start "$out/dies" || fail "a server that ended at once was not replaced"
answers "$DISPLAY" "$XAUTHORITY" || fail "the server that replaced the one that ended does not answer"
grep -q 'attempt 2' "$out/dies/x-server.log" || fail "the server that ended was taken: $(cat "$out/dies/x-server.log")"
grep -q -E 'ended before|another session' "$out/dies/x-server.log" || fail "the log does not say what became of the first server"
x_server_stop
echo "ended right after start: replaced by attempt 2"

# 3. and 4. Stand-ins that report the display of a server that is not theirs
# and stay up; they must be taken for what they are, and ended.
x_server_start "$out/foreign" || fail "no server for the other session"
foreign=${DISPLAY#:} foreign_pid=$X_SERVER_PID
"$real_xvfb" -displayfd 3 -nolisten tcp -noreset 3>"$out/open-display" >"$out/open.log" 2>&1 &
open_pid=$!
deadline=$((SECONDS + 60))
until read -r open 2>/dev/null <"$out/open-display"; do
    ((SECONDS < deadline)) || fail "the server without access control did not start"
    sleep 0.1
done
for case in "cookie of its own:$foreign" "no access control:$open"; do
    name=${case%%:*} number=${case##*:}
    path=$(stand_in "lies-$number" "echo $number >&3; exec sleep 300")
    started=$SECONDS
    if PATH=$path x_server_start "$out/lies-$number" 2>"$out/lies-$number.err"; then
        fail "$name: the server on :$number was taken for this call's own"
    fi
    ((SECONDS - started < 30)) || fail "$name: took $((SECONDS - started)) s to give up"
    grep -q "another session's server" "$out/lies-$number/x-server.log" ||
        fail "$name: the log does not say why: $(cat "$out/lies-$number/x-server.log")"
    ! pgrep -P $$ -x sleep >/dev/null || fail "$name: a stand-in was left running"
    echo "reported a server with $name: refused in $((SECONDS - started)) s"
done
kill "$open_pid"
open_pid=
X_SERVER_PID=$foreign_pid
x_server_stop

# 5. As a command.
status=0
"$x_server" --dir "$out/command" --window-manager -- bash -c '
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || exit 1
    echo "$DISPLAY" >"'"$out"'/command-display"
    exit 7' || status=$?
((status == 7)) || fail "as a command: exit status $status, not the command's 7 (or no window manager)"
pids=$(grep -o -E '(Xvfb|openbox) [0-9]+' "$out/command/x-server.log" | cut -d' ' -f2)
[[ $(wc -w <<<"$pids") == 2 ]] || fail "as a command: the log names no server and window manager"
for pid in $pids; do
    [[ $(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null) == [ZX]* || ! -e /proc/$pid ]] ||
        fail "as a command: $pid left running"
done
PATH=$(stand_in never "exit 1") "$x_server" --dir "$out/never" -- true 2>/dev/null && status=0 || status=$?
((status == 124)) || fail "as a command without a server: exit status $status, not 124"

"$x_server" --dir "$out/killed" -- sleep 300 &
runner=$!
deadline=$((SECONDS + 60))
until grep -q answers "$out/killed/x-server.log" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "killed: the server never answered"
    sleep 0.1
done
server=$(grep -o -E 'Xvfb [0-9]+' "$out/killed/x-server.log" | cut -d' ' -f2)
command=$(pgrep -P "$runner" -x sleep) || fail "killed: no command running"
kill -KILL "$runner"
wait "$runner" 2>/dev/null || true
kill "$command"
deadline=$((SECONDS + 10))
while kill -0 "$server" 2>/dev/null && [[ $(awk '{ print $3 }' "/proc/$server/stat" 2>/dev/null) != Z ]]; do
    ((SECONDS < deadline)) || fail "killed: the server $server runs on after its script was killed"
    sleep 0.1
done
echo "as a command: status passed on, window manager up, nothing left, the server gone with a killed script"
