#!/usr/bin/env bash
# The real program heard through Orca, the screen reader, as a player who
# uses only the keyboard hears it, on an X server and a D-Bus session of its
# own (session.sh): each step below presses keys and checks the words that
# Orca says after them, in order.
#
# The program starts as a user starts it, with no accessibility variable: Qt
# switches its accessibility on because a screen reader runs. Its timer keeps
# its own 20 s: the test punishes the pet until its happiness is 0 and waits
# for a real tick to bring the warning.
#
# Usage: orca.sh PROGRAM FOLDER   (Orca's debug file and the logs stay in FOLDER)
# Exits 77 (skipped) when another Orca runs for this user: Orca allows one.
set -euo pipefail

here=$(dirname "$(realpath "$0")")
source "$here/session.sh"
orca_alone "$@"

inside=false
if orca_inside "$@"; then
    inside=true
    shift
fi
program=$(realpath "$1")
work=$2
log=$work/orca-debug.txt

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
    orca_start

    "$program" >"$work/program.log" 2>&1 &
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Knuffeloor - ' | head -n 1) ||
        fail "no window titled 'Knuffeloor - ...' appeared"
    local loaded
    loaded=$(milliseconds)
    # There is no window manager to give the new window the focus.
    xdotool windowfocus "$window"

    step=start
    said 2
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
    buttons_heard shift+Tab Homepage Status Wassen Aaien Straf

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
    buttons_heard Tab Aaien Wassen Status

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

orca_setup "$work"
unset QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON
export QT_QPA_PLATFORM=xcb
# As in the smoke test: relax one ASan check that trips in libxkbcommon-x11.
if [[ -n ${ASAN_OPTIONS:-} ]]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi
orca_session "$program" "$work"
orca_finish
