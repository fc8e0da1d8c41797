#!/usr/bin/env bash
# The status window and the timer: opened at start it shows 50, 50 and 100;
# Esc leaves it open; Timer1's first tick (20 s after the main window loads)
# comes while it is open and leaves its numbers as they were; opened again it
# shows the lowered vitals, so the tick ran behind the modal window. "&OK"
# (a click), Enter and the close box each close it; Alt+F4 on the main window
# ends the program with exit status 0.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

now_ms() { date +%s%3N; }
vitals() {
    snapshot "$form2_title" || return 1
    echo "$(field "$id_lblvrolijk" 11) $(field "$id_lblhonger" 11) $(field "$id_lblschoon" 11)"
}
after_ms() { (($(now_ms) >= $1)); }

start_program
# The main window loaded before it was found: its first tick is due at most
# 20 s from now.
found=$(now_ms)

click_form1 "$id_status"
wait_until 10 "status window opened with a click on &Status" window_exists "$form2_title"
opened=$(now_ms)
((opened - found < 18000)) || fail "the status window took $(((opened - found) / 1000)) s to open: too slow to see the vitals before the first tick"
[[ $(vitals) == "50 50 100" ]] || fail "at start the status window shows $(vitals), not 50 50 100"

# Esc does nothing; the wait for the tick below gives it all the time it needs.
key Escape
# A tick is due 20 s after the load; give it 2 s more to be handled.
wait_until 30 "time for the first tick" after_ms $((found + 22000))
window_exists "$form2_title" || fail "Esc closed the status window"
[[ $(vitals) == "50 50 100" ]] || fail "the open status window changed its numbers to $(vitals)"

form2_xid=$(x_window "$form2_title")
snapshot "$form2_title"
click "$form2_xid" "$id_ok"
status_closed "a click on &OK"

click_form1 "$id_status"
wait_until 10 "status window opened again" window_exists "$form2_title"
[[ $(vitals) == "45 45 95" ]] ||
    fail "after one tick behind the status window, it shows $(vitals), not 45 45 95 (was the timer stopped while it was open?)"
key Return
status_closed Enter

click_form1 "$id_status"
wait_until 10 "status window opened a third time" window_exists "$form2_title"
form2_xid=$(x_window "$form2_title")
# Under openbox the X focus stays with the main window's X window when the
# modal window maps (Wine passes the keys on to it); the window manager's
# Alt+F4 closes the window that has the X focus.
xdotool windowactivate --sync "$form2_xid" 2>/dev/null || true
wait_until 10 "status window focused" x_focus_is "$form2_xid"
key alt+F4
status_closed "its close box (Alt+F4)"
window_exists "$form1_title" || fail "closing the status window closed the main window"
wait_until 10 "main window focused again" x_focus_is "$form1_xid"

close_and_expect_exit
echo "status: start values, a tick behind the open window, OK, Enter and the close box as expected"
