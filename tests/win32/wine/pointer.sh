#!/usr/bin/env bash
# The mouse: the pet chirps on a release inside its picture, as a button
# clicks, and not on the press, nor when the button is let go outside it; the
# main window takes no clicks while the status window is open.
# Input is handled in order: what a later key or click does shows that the
# earlier input has been handled.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

readonly greeting='Hoi, ik ben de Knuffeloor!'
text1_is() {
    snapshot "$form1_title" && [[ $(field "$id_text1" 11) == "$1" ]]
}
# at_control ID: the pointer over the middle of a control of the main window.
at_control() {
    snapshot "$form1_title" || fail "no main window"
    local l t w h
    read -r l t w h <<<"$(field "$1" 4)"
    xdotool mousemove --window "$form1_xid" $((l + w / 2)) $((t + h / 2))
}

start_program

# Pressed: nothing yet (the Tab after the press shows it has been handled;
# plain, since clearing the modifiers would let the mouse button go too).
at_control "$id_pet"
xdotool mousedown 1
xdotool key Tab
wait_until 5 "the focus on &Eten after Tab" focused_is "$id_eten"
[[ $(speech) == "$greeting" ]] || fail "the pet spoke on the press of the mouse button: '$(speech)'"
# Let go inside: the chirp.
xdotool mouseup 1
wait_until 10 "a chirp when the button is let go on the pet" speech_in aanraken

# Pressed on the pet and let go beside it: no click.
key alt+e
wait_until 10 "an eten line after Alt+E" speech_in eten
fed=$(speech)
at_control "$id_pet"
xdotool mousedown 1
at_control "$id_text1"
xdotool mouseup 1
xdotool key Tab
wait_until 5 "the focus on &Straf after Tab" focused_is "$id_straf"
[[ $(speech) == "$fed" ]] || fail "a press on the pet let go beside it made it say '$(speech)'"

# The status window open: clicks on the main window's buttons, its pet and
# its question box do nothing. The click on "&OK" comes after them.
click_form1 "$id_status"
wait_until 10 "the status window" window_exists "$form2_title"
for id in $id_eten $id_wassen $id_pet $id_text1 $id_homepage; do
    click_form1 "$id"
done
form2_xid=$(x_window "$form2_title")
snapshot "$form2_title"
click "$form2_xid" "$id_ok"
status_closed "a click on &OK, after clicks on the main window"
[[ $(speech) == "$fed" ]] || fail "a click reached the main window behind the status window: the pet says '$(speech)'"
text1_is '' || fail "the question box holds '$(field "$id_text1" 11)'"

# Closed, the main window takes clicks again.
click_form1 "$id_wassen"
wait_until 10 "a wassen line after the status window closed" speech_in wassen

close_and_expect_exit
echo "pointer: the pet chirps on release inside it; no clicks behind the status window"
