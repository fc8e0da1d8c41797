#!/usr/bin/env bash
# scripts/wine-session leaves nothing running and passes its command's exit
# status on: a session whose command succeeds having left nothing of its own,
# one whose command fails, and one killed with SIGKILL while a Wine program
# and a plain process run in it are all gone afterwards: the Wine programs and
# server of its prefix, Xvfb, openbox, the command's processes, its scratch
# folder.
#   session.sh WINE-SESSION BASE-PREFIX PREFIX   (WIN32_TOOLS from CTest)
set -euo pipefail
session=$1
base=$2
prefix=$(realpath -m "$3")
: "${WIN32_TOOLS:?}"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
state=$(mktemp -d)
trap 'rm -rf "$state"' EXIT

# The processes that carry the session's prefix in their environment: all
# the session starts, Xvfb and openbox too.
of_the_session() {
    grep -lsxzF "WINEPREFIX=$prefix" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 || true
}
nothing_left() {
    [[ -z $(of_the_session) ]] && [[ ! -e $(cat "$state/scratch") ]] &&
        { [[ ! -s $state/sleep ]] || ! kill -0 "$(cat "$state/sleep")" 2>/dev/null; }
}

for ending in success failure sigkill; do
    rm -f "$state"/*
    "$session" --prefix "$prefix" --base "$base" -- bash -c '
        echo "$WINE_SESSION" >"'"$state"'/scratch"
        if [[ '"$ending"' == success ]]; then
            "$WINE" cmd /c exit 0
            touch "'"$state"'/ready"
            exit 0
        fi
        "$WINE" "'"$WIN32_TOOLS"'/fontsample.exe" Tahoma 12 100 30 FFFFCC session >/dev/null 2>&1 &
        sleep 300 &
        echo $! >"'"$state"'/sleep"
        for _ in $(seq 200); do
            xdotool search --onlyvisible --name "^fontsample\$" >/dev/null 2>&1 && break
            sleep 0.1
        done
        touch "'"$state"'/ready"
        [[ '"$ending"' == failure ]] && exit 3
        sleep 300' &
    pid=$!
    deadline=$((SECONDS + 90))
    until [[ -f $state/ready ]]; do
        ((SECONDS < deadline)) || fail "the session never started its command"
        kill -0 "$pid" 2>/dev/null || fail "the session ended before its command was ready"
        sleep 0.1
    done
    if [[ $ending == success ]]; then
        status=0
        wait "$pid" || status=$?
        ((status == 0)) || fail "the session ended with $status, not its command's 0"
    elif [[ $ending == failure ]]; then
        [[ -n $(of_the_session) ]] || fail "no process of the session found: the check below would prove nothing"
        status=0
        wait "$pid" || status=$?
        ((status == 3)) || fail "the session ended with $status, not its command's 3"
    else
        [[ -n $(of_the_session) ]] || fail "no process of the session found: the check below would prove nothing"
        kill -KILL "$pid"
        wait "$pid" 2>/dev/null || true
    fi
    deadline=$((SECONDS + 20))
    until nothing_left; do
        if ((SECONDS >= deadline)); then
            ps -o pid,args -p "$(of_the_session | paste -sd, -)" >&2 || true
            fail "after a session's $ending, something of it is still there"
        fi
        sleep 0.2
    done
    echo "session ended by $ending: nothing left running"
done
