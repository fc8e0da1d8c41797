#!/usr/bin/env bash
# A window that cannot be made: with a hook that refuses windows of one class
# (refuse_windows.exe, refuse_hook.dll), the main window refused ends the
# program with a message box and a non-zero exit status once the box is
# closed; the status window refused is reported in a box over the main
# window, which goes on taking input.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

readonly box_title=Knuffeloor
readonly box_text='Knuffeloor kan zijn venster niet openen.'

coproc refuser { "$WINE" "$WIN32_TOOLS/refuse_windows.exe" 2>&1; }
read -r -t 30 ready <&"${refuser[0]}" || fail "refuse_windows said nothing"
[[ ${ready%$'\r'} == ready ]] || fail "refuse_windows: $ready"

box_shows_the_failure() {
    snapshot "$box_title" && grep -Fq "$box_text" <<<"$TREE"
}
program_ended() {
    ! kill -0 "$program_pid" 2>/dev/null
}
# close_box: Enter on the message box; the X focus first goes to it.
close_box() {
    local xid
    xid=$(x_window "$box_title")
    xdotool windowactivate --sync "$xid" 2>/dev/null || true
    wait_until 10 "the message box focused" x_focus_is "$xid"
    key Return
}

# The main window refused.
KNUFFELOOR_REFUSE_CLASS=Knuffeloor.Form1 "$WINE" "$KNUFFELOOR_EXE" >"$WINE_SESSION/program.log" 2>&1 &
program_pid=$!
wait_until 30 "a message box that says the window could not be made" box_shows_the_failure
window_exists "$form1_title" && fail "a main window shows beside the message box"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended before its message box was closed"
close_box
wait_until 20 "the program's end after its message box" program_ended
status=0
wait "$program_pid" || status=$?
program_pid=
((status != 0)) || fail "the program that could not make its window ended with status 0"

# The status window refused: said over the main window, which goes on.
export KNUFFELOOR_REFUSE_CLASS=Knuffeloor.Form2
start_program
click_form1 "$id_status"
wait_until 20 "a message box for the status window" box_shows_the_failure
close_box
wait_until 10 "the message box closed" window_gone "$box_title"
wait_until 10 "the main window enabled" main_enabled
click_form1 "$id_eten"
wait_until 10 "an eten line after the failed status window" speech_in eten
close_and_expect_exit

kill "$refuser_PID" 2>/dev/null || true
echo "refused window: reported in a message box; the program ends with status $status, or goes on without the status window"
