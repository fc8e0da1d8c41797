#!/usr/bin/env bash
# The real program heard through Orca, the screen reader, as a player who
# uses only the keyboard hears it. Everything runs privately: an X server
# (Xvfb, no window manager), a D-Bus session with the accessibility bus of
# at-spi2-core, Orca and the speech-dispatcher it starts, with their own
# configuration and runtime folders. Orca writes what it would have spoken to
# its debug file as "SPEECH OUTPUT: '...'" lines; each step below presses keys
# and checks the words that follow, in order.
#
# The program starts as a user starts it, with no accessibility variable: Qt
# switches its accessibility on because a screen reader runs. Its timer keeps
# its own 20 s: the test punishes the pet until its happiness is 0 and waits
# for a real tick to bring the warning.
#
# Usage: orca.sh PROGRAM FOLDER   (Orca's debug file and the logs stay in FOLDER)
# Exits 77 (skipped) when another Orca runs for this user: Orca allows one.
set -euo pipefail

# Where the system allows it (as root), the test runs alone in a PID
# namespace: Orca, which runs once per user, sees no other Orca there, so runs
# of the test in other worktrees go on at the same time; and however the test
# ends, the kernel ends every process in the namespace with it.
if [[ -z ${KNUFFELOOR_ORCA_ALONE:-} ]] &&
    unshare --pid --fork --mount-proc --kill-child true 2>/dev/null; then
    KNUFFELOOR_ORCA_ALONE=1 exec unshare --pid --fork --mount-proc --kill-child "$0" "$@"
fi

# The script runs itself again inside the private D-Bus session, with
# --in-session first, to play the steps (see the end of the file).
inside=false
if [[ ${1:-} == --in-session ]]; then
    inside=true
    shift
fi

fail() {
    echo "orca: $*" >&2
    exit 1
}

here=$(dirname "$(realpath "$0")")
program=$(realpath "$1")
work=$2
log=$work/orca-debug.txt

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

milliseconds() {
    local now=${EPOCHREALTIME/./}
    echo $((now / 1000))
}

eten=("MMMMMMMM, das lekker!" "Smak, smak, smak...... BUUUUUUUUUUURRP!!!" "Dat smaakt naar meer!")
straf=("AU!!!! Vind je dat normaal man!!!" '#^%&Ü]*%^$##$@^$#@#!@$#%$%#^%$*(&()'
    "Sorry hoor, ik zal voortaan hééééél lief zijn.")
strafGuard="Ik ben onderhand al wel dood hoor!"
answers=("Denk je nou echt dat ik, als knuffeloor, mij met dit soort dingen bezig houdt?"
    "Je denkt toch niet dat ik daar een antwoord op geef?"
    "Dat ligt er maar net aan hoe je het bekijkt. Kan je de vraag misschien wat duidelijker stellen?"
    "Dit soort vragen liggen beneden mijn niveau."
    "Gaan we nog veel van dit soort debiele vragen stellen?"
    "Op deze vraag kan ik wel een enigszins positief antwoord geven."
    "Voordat je dit soort vragen stelt, is het misschien handig als je ze eerst aan jezelf stelt."
    "Ahum?" "Ik zeg maar zo: ik zeg niks!"
    "Weet je zelf wel de betekenis van de vraag die je net stelde?"
    "Ik wens niet meer met je te praten!")
warning="Hé, waar blijf je nou!!! Ik wil met je spelen."

session() {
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

    "$program" >"$work/program.log" 2>&1 &
    local window
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Knuffeloor - ' | head -n 1) ||
        fail "no window titled 'Knuffeloor - ...' appeared in 60 s"
    local loaded
    loaded=$(milliseconds)
    # There is no window manager to give the new window the focus.
    xdotool windowfocus "$window"

    step=start
    said 2 30
    [[ ${got[0]} == "Knuffeloor - "*" frame." ]] || fail "start: not the main window: '${got[0]}'"
    expect 1 "Type een vraag: text."

    # What Orca has to work with: the main window as a frame, the balloon
    # left out as decoration, the pet's picture by its name, the speech as a
    # status bar with its notification, the question box labelled by its
    # label, the access keys of the buttons (a disabled "Vraag" has none), and
    # no control claiming to control another object.
    local tree
    tree=$(/usr/bin/python3 "$here/atspi_tree.py" Knuffeloor) || fail "no accessibility tree"
    echo "$tree" | sed 's/^/orca: tree: /'
    [[ $(head -n 1 <<<"$tree") == "frame 'Knuffeloor - "*"'" ]] || fail "the main window is no frame"
    [[ $(tail -n +2 <<<"$tree") == "$(cat <<'EOF'
  image 'Knuffeloor'
  label 'Type een vraag:'; label for 'Type een vraag:'
  status bar 'Hoi, ik ben de Knuffeloor!'
    notification 'Hoi, ik ben de Knuffeloor!'
  text 'Type een vraag:'; labelled by 'Type een vraag:'
  push button 'Vraag'
  push button 'Eten'; key Alt+E
  push button 'Straf'; key Alt+S
  push button 'Aaien'; key Alt+A
  push button 'Wassen'; key Alt+W
  push button 'Status'; key Alt+S
  push button 'Homepage'; key Alt+H
EOF
)" ]] || fail "the accessibility tree of the main window is not as expected"

    step=Tab
    key Tab
    said 1
    expect 0 "Eten push button."

    step=Alt+E
    key alt+e
    said 1
    expect 0 "${eten[@]}"

    step=question
    key shift+Tab
    said 1
    expect 0 "Type een vraag: text."
    xdotool type --delay 20 "Ben je blij?"
    key Return
    said 1
    expect 0 "${answers[@]}"

    step="to Straf"
    local button
    for button in Homepage Status Wassen Aaien Straf; do
        key shift+Tab
        said 1
        expect 0 "$button push button."
    done

    # Punished until it is 0, happiness cannot fall further by punishment;
    # the next tick takes it below 0 and brings the warning. The punishing
    # must not straddle a tick, so it starts well after one and well before
    # the next: ticks come every 20 s after the window loaded, which was a
    # moment before it appeared. Seven punishments take about 4 s, two or
    # three times that on a busy machine: they start within 6 s of a tick,
    # which leaves them more than 13 s.
    local phase=$((($(milliseconds) - loaded) % 20000))
    if ((phase < 1000)); then
        sleep 1
    elif ((phase > 6000)); then
        sleep $(((21000 - phase) / 1000 + 1))
    fi
    step=Straf
    local i guarded=0
    for i in $(seq 7); do
        key space
        said 1
        if [[ ${got[0]} == "$strafGuard" ]]; then
            guarded=$((guarded + 1))
        else
            ((guarded == 0)) || fail "Straf: a punishment after the pet was at 0"
            expect 0 "${straf[@]}"
        fi
    done
    # Happiness is at most 65 (50, and 15 for an answer): five punishments
    # bring it to 0, so at least the last two say the same line, twice.
    ((guarded >= 2)) || fail "Straf: the same line twice in a row was not said twice"

    step="timer's warning"
    for _ in $(seq 250); do
        (($(spoken | wc -l) > heard)) && break
        sleep 0.1
    done
    said 1
    expect 0 "$warning"
    local ticks=$((($(milliseconds) - loaded + 5000) / 20000))

    step="to Status"
    for button in Aaien Wassen Status; do
        key Tab
        said 1
        expect 0 "$button push button."
    done

    # The tick that warned took happiness from 0 to -5; the one meal took
    # honger to 75 and schoon to 95, and each tick since the start took 5 off.
    step="status window"
    key space
    said 2
    local honger=$((75 - 5 * ticks)) schoon=$((95 - 5 * ticks))
    expect 0 "Status... dialog Vrolijkheid: -5. Hoe hoger het getal, hoe vrolijker. Honger: $honger. Hoe lager het getal, hoe meer honger. Schoon: $schoon. Hoe hoger het getal, hoe schoner."
    expect 1 "OK push button."
    key Return
}

if $inside; then
    session
    exit
fi

rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")
log=$work/orca-debug.txt

for tool in Xvfb xauth xdpyinfo xdotool dbus-run-session orca /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps installs it)"
done

# Otherwise one run at a time for this user, and none beside the user's own Orca.
if [[ -z ${KNUFFELOOR_ORCA_ALONE:-} ]]; then
    exec 9>"${TMPDIR:-/tmp}/knuffeloor-orca-$(id -u).lock"
    flock -w 60 9 || fail "another run of this test holds the lock"
fi
for p in /proc/[0-9]*; do
    if [[ $(cat "$p/comm" 2>/dev/null) == orca && -O $p ]]; then
        echo "orca: skipped: an Orca of this user is running, and Orca runs once per user"
        exit 77
    fi
done

# Every process this test starts inherits this variable; the cleanup finds
# them by it, whoever started them (D-Bus activation, Orca, the bus launcher).
export KNUFFELOOR_ORCA_RUN=$work
# (Read with builtins only, so that the search starts no process of its own.)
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
cleanup() {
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
trap cleanup EXIT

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
unset LANGUAGE QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON NO_AT_BRIDGE
export QT_QPA_PLATFORM=xcb
# As in the smoke test: relax one ASan check that trips in libxkbcommon-x11.
if [[ -n ${ASAN_OPTIONS:-} ]]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi

# (The server holds none of this script's descriptors, the lock neither.)
source "$here/../../scripts/x-server"
x_server_start "$work/x" -screen 0 640x480x24 || fail "no X server"

dbus-run-session -- "$0" --in-session "$program" "$work" 9>&-
cleanup
left=$(ours)
if [[ -n $left ]]; then
    for p in $left; do
        echo "orca: left running: $p $(cat "/proc/$p/comm" 2>/dev/null)" >&2
    done
    fail "processes of the test are still running after the cleanup"
fi
echo "orca: every step heard, and no process of the test is left"
