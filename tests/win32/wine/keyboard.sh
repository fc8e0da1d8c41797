#!/usr/bin/env bash
# The window's own keyboard handling, with real keys: Tab and Shift+Tab
# through the whole tab order (the question box, "&Vraag" only while it is
# enabled, the six care and other buttons, round again), Enter on a focused
# button clicking nothing (no button of the main window is a default button),
# and the main window taking no keys while the status window is open.
# Keys are handled in order: what a later key does shows that the earlier
# ones have been handled.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

readonly greeting='Hoi, ik ben de Knuffeloor!'
text1_is() {
    snapshot "$form1_title" && [[ $(field "$id_text1" 11) == "$1" ]]
}
# tabs KEY ID...: KEY pressed once for each ID, which must have the focus after it.
tabs() {
    local key=$1 id
    shift
    for id; do
        key "$key"
        wait_until 5 "the focus on control $id after $key" focused_is "$id"
    done
}

start_program
wait_until 10 "the focus in the question box at start" focused_is "$id_text1"

# The box empty: "&Vraag" is skipped, forwards and backwards.
tabs Tab $id_eten $id_straf $id_aaien $id_wassen $id_status $id_homepage $id_text1
tabs shift+Tab $id_homepage $id_status $id_wassen $id_aaien $id_straf $id_eten $id_text1

# A question in the box: "&Vraag" follows it.
xdotool type q
wait_until 5 "'q' in the question box" text1_is q
tabs Tab $id_vraag $id_eten
tabs shift+Tab $id_vraag $id_text1

# Enter on a focused care button clicks nothing; the Tab after it shows that
# it has been handled.
tabs Tab $id_vraag $id_eten
key Return
tabs Tab $id_straf
[[ $(speech) == "$greeting" ]] || fail "Enter on &Eten made the pet say '$(speech)'"

# The status window open: the main window takes no keys. Each key goes to
# whichever window has the focus; none may reach the main window.
key alt+s
wait_until 5 "the focus on &Status after Alt+S" focused_is "$id_status"
key space
wait_until 10 "the status window opened with Space on &Status" window_exists "$form2_title"
key alt+e alt+w Tab BackSpace x Return
status_closed "Enter, after keys meant for the main window"
[[ $(speech) == "$greeting" ]] || fail "keys reached the main window behind the status window: the pet says '$(speech)'"
text1_is q || fail "keys reached the question box behind the status window: it holds '$(field "$id_text1" 11)'"

close_and_expect_exit
echo "keyboard: the whole tab order both ways, Enter on a button, no keys behind the status window"
