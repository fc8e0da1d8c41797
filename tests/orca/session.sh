# What the tests heard through Orca share (sourced by orca.sh, the Qt program,
# and tests/web/orca.sh, the web page in Chromium): a private X server (scripts/x-server, no
# window manager), a D-Bus session with the accessibility bus of at-spi2-core,
# Orca and the speech-dispatcher it starts, with their own configuration and
# runtime folders, and the reading of what Orca said. Orca writes what it would
# have spoken to its debug file as "SPEECH OUTPUT: '...'" lines; a test presses
# keys and checks the words that follow, in order.
#
# A test script sources this file, calls `orca_alone "$@"` first, defines
# `session` (its steps, played inside the D-Bus session), and then:
#   orca_inside "$@" && { shift; <arguments>; session; exit; }  (the inner run)
#   orca_setup WORK                   private folders, the X server, the cleanup
#   orca_session [WRAPPER...] -- ARGS  runs "$0" --in-session ARGS in the session
#                                     (or $orca_script, where the script was copied)
#   orca_finish                       ends every process of the test, checks none is left
# Exits 77 (skipped) when another Orca runs for this user: Orca allows one.

# Where the system allows it (as root), the test runs alone in a PID
# namespace: Orca, which runs once per user, sees no other Orca there, so runs
# of the test in other worktrees go on at the same time; and however the test
# ends, the kernel ends every process in the namespace with it.
orca_alone() {
    if [[ -z ${KNUFFELOOR_ORCA_ALONE:-} ]] &&
        unshare --pid --fork --mount-proc --kill-child true 2>/dev/null; then
        KNUFFELOOR_ORCA_ALONE=1 exec unshare --pid --fork --mount-proc --kill-child "$0" "$@"
    fi
}

# The script runs itself again inside the private D-Bus session, with
# --in-session first, to play the steps.
orca_inside() {
    [[ ${1:-} == --in-session ]]
}

fail() {
    echo "orca: $*" >&2
    exit 1
}

# The words Orca would have spoken, one utterance a line; the echo of each
# key pressed (logged as "SPEECH OUTPUT: 'tab ' {...}") is left out.
spoken() {
    sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)'{.*$/\1/p" "$log" 2>/dev/null
}
heard=0 # utterances already checked
step=

# said N [SECONDS]: waits until N more utterances have come (at most SECONDS,
# 15 by default), then a moment for any that should not come, and leaves them
# in the array `got`.
said() {
    local n=$1 all deadline=$((SECONDS + ${2:-15}))
    until (($(spoken | wc -l) >= heard + n)) || ((SECONDS >= deadline)); do
        sleep 0.1
    done
    sleep 0.3
    mapfile -t all < <(spoken)
    got=("${all[@]:heard}")
    heard=${#all[@]}
    local line
    for line in "${got[@]}"; do
        echo "orca: $step: '$line'"
    done
    ((${#got[@]} == n)) || fail "$step: Orca said ${#got[@]} things, not $n"
}

# is TEXT ONE-OF...: TEXT is exactly one of the others.
is() {
    local text=$1 one
    shift
    for one in "$@"; do
        [[ $text == "$one" ]] && return 0
    done
    return 1
}

expect() { # expect INDEX ONE-OF...: the INDEXth of `got` is one of these
    local i=$1
    shift
    is "${got[$i]}" "$@" || fail "$step: Orca said '${got[$i]}', expected: $(printf "'%s' " "$@")"
}

key() {
    xdotool key --clearmodifiers "$@"
}

# buttons_heard KEY BUTTON...: presses KEY once for each button, and hears the
# focus come to it: "BUTTON push button."
buttons_heard() {
    local press=$1 button
    shift
    for button in "$@"; do
        key "$press"
        said 1
        expect 0 "$button push button."
    done
}

milliseconds() {
    local now=${EPOCHREALTIME/./}
    echo $((now / 1000))
}

# Inside the session: the accessibility bus, then Orca, heard saying it is on.
orca_start() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$work/at-spi.log" &
    # A busy machine (tests side by side on two cores) takes seconds here.
    local deadline=$((SECONDS + 60))
    until dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; do
        ((SECONDS < deadline)) ||
            fail "waited 60 s in vain for the accessibility bus (org.a11y.Bus): $(tail -n 5 "$work/at-spi.log")"
        sleep 0.1
    done

    orca --debug-file="$log" -u "$work/prefs" >"$work/orca.log" 2>&1 &
    # Orca starting on a busy machine: Python, its modules, the speech server.
    step=orca
    said 1 60
    expect 0 "Screen reader on."
}

# Every process the test starts inherits KNUFFELOOR_ORCA_RUN; the cleanup
# finds them by it, whoever started them (D-Bus activation, Orca, the bus
# launcher). (Read with builtins only, so that the search starts no process of
# its own.)
ours() {
    local p env
    for p in /proc/[0-9]*; do
        case ${p#/proc/} in "$$" | "$BASHPID") continue ;; esac
        mapfile -d '' env 2>/dev/null <"$p/environ" || continue
        if is "KNUFFELOOR_ORCA_RUN=$work" "${env[@]}"; then
            echo "${p#/proc/}"
        fi
    done
}

runtime=
# (A process may end by itself between the search and the kill.)
orca_cleanup() {
    local pids
    pids=$(ours)
    if [[ -n $pids ]]; then
        kill $pids 2>/dev/null || true
    fi
    for _ in $(seq 50); do
        pids=$(ours)
        [[ -z $pids ]] && break
        sleep 0.1
    done
    if [[ -n $pids ]]; then
        kill -KILL $pids 2>/dev/null || true
    fi
    if [[ -n $runtime ]]; then
        rm -rf "$runtime"
    fi
}

# orca_setup WORK: a new WORK folder (Orca's debug file and the logs stay in
# it), the private folders, the checks that Orca may run, and the X server.
orca_setup() {
    work=$1
    rm -rf "$work"
    mkdir -p "$work"
    work=$(realpath "$work")
    log=$work/orca-debug.txt

    local tool
    for tool in Xvfb xauth xdpyinfo xdotool dbus-run-session orca /usr/libexec/at-spi-bus-launcher; do
        command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps installs it)"
    done

    # Otherwise one run at a time for this user, and none beside the user's own Orca.
    if [[ -z ${KNUFFELOOR_ORCA_ALONE:-} ]]; then
        exec 9>"${TMPDIR:-/tmp}/knuffeloor-orca-$(id -u).lock"
        flock -w 60 9 || fail "another run of this test holds the lock"
    fi
    local p
    for p in /proc/[0-9]*; do
        if [[ $(cat "$p/comm" 2>/dev/null) == orca && -O $p ]]; then
            echo "orca: skipped: an Orca of this user is running, and Orca runs once per user"
            exit 77
        fi
    done

    export KNUFFELOOR_ORCA_RUN=$work
    trap orca_cleanup EXIT

    # Private folders. The runtime folder holds sockets, whose paths must stay short.
    runtime=$(mktemp -d "${TMPDIR:-/tmp}/knuffeloor-orca.XXXXXX")
    export XDG_RUNTIME_DIR=$runtime
    export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$work/prefs"
    # speech-dispatcher stalls Orca when it cannot open a sound device; let it
    # speak into ALSA's null device instead.
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
Include "/etc/speech-dispatcher/speechd.conf"
AudioOutputMethod "alsa"
AudioALSADevice "null"
EOF
    # Orca's debug file is block-buffered; read line by line, it must be flushed
    # at every line.
    cat >"$work/prefs/orca-customizations.py" <<'EOF'
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
EOF

    # English role names ("push button"), whatever the machine's language.
    export LANG=C.UTF-8 LC_ALL=C.UTF-8
    unset LANGUAGE NO_AT_BRIDGE

    # (The server holds none of this script's descriptors, the lock neither.)
    source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x-server"
    x_server_start "$work/x" -screen 0 640x480x24 || fail "no X server"
}

# orca_session [WRAPPER... --] ARGUMENTS...: "$0" (or $orca_script) --in-session
# ARGUMENTS in a D-Bus session of its own, started through the wrapper (another
# user, say).
orca_session() {
    local wrapper=()
    if is -- "$@"; then
        while [[ $1 != -- ]]; do
            wrapper+=("$1")
            shift
        done
        shift
    fi
    "${wrapper[@]}" dbus-run-session -- "${orca_script:-$0}" --in-session "$@" 9>&-
}

orca_finish() {
    orca_cleanup
    local left
    left=$(ours)
    if [[ -n $left ]]; then
        local p
        for p in $left; do
            echo "orca: left running: $p $(cat "/proc/$p/comm" 2>/dev/null)" >&2
        done
        fail "processes of the test are still running after the cleanup"
    fi
    echo "orca: every step heard, and no process of the test is left"
}
