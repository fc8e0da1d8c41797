#!/usr/bin/env bash
# Real X input into the Win32 program, and what the speech label and the
# question box show after it: each care button and the pet clicked, questions
# asked with Enter, with a click on "&Vraag" and with Alt+V, Enter in the empty
# box, the access keys, the Alt+S that "&Straf" and "&Status" share (it moves
# the focus between them and clicks neither), the status window opened from
# the keyboard, and Alt+F4 ending the program.
# Which line the pet says is drawn at random: each step waits for a line of
# the expected group, and each step's group differs from the step before.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

text1_is() {
    snapshot "$form1_title" && [[ $(field "$id_text1" 11) == "$1" ]]
}
vraag_enabled_is() {
    snapshot "$form1_title" && [[ $(field "$id_vraag" 7) == "$1" ]]
}
# A question typed into the box, replacing what was there (a click selects it).
type_question() {
    click_form1 "$id_text1"
    xdotool type --delay 30 "$1"
    wait_until 10 "'$1' in the question box" text1_is "$1"
    wait_until 5 "&Vraag enabled by the text" vraag_enabled_is 1
}
# After an answer the box is emptied and "&Vraag" disabled; after the refusal
# or the saturated line the question stays.
check_box_after_reply() {
    local question=$1 reply
    reply=$(speech)
    if in_group "$reply" antwoord; then
        wait_until 5 "the box emptied after an answer" text1_is ''
        wait_until 5 "&Vraag disabled after an answer" vraag_enabled_is 0
    else
        text1_is "$question" || fail "the box lost the question after '$reply'"
    fi
}
pet_says_something() {
    click_form1 "$id_pet"
    wait_until 10 "a chirp after a click on the pet" speech_in aanraken
}

start_program

# The care buttons and the pet, clicked.
for step in "$id_eten eten" "$id_straf straf" "$id_aaien aaien" "$id_wassen wassen" "$id_pet aanraken"; do
    read -r id group <<<"$step"
    click_form1 "$id"
    wait_until 10 "$group line after a click on control $id" speech_in "$group"
done

# A question asked with Enter.
type_question 'Ben je blij?'
key Return
wait_until 10 "reply to a question asked with Enter" speech_in antwoord weigering verzadigd
check_box_after_reply 'Ben je blij?'

# With a click on "&Vraag", and with Alt+V.
pet_says_something
type_question 'Wat eet je het liefst?'
click_form1 "$id_vraag"
wait_until 10 "reply to a question asked with &Vraag" speech_in antwoord weigering verzadigd
check_box_after_reply 'Wat eet je het liefst?'
pet_says_something
type_question 'Slaap je goed?'
key alt+v
wait_until 10 "reply to a question asked with Alt+V" speech_in antwoord weigering verzadigd
check_box_after_reply 'Slaap je goed?'

# Enter in the empty box: the rebuke, and the box stays empty.
pet_says_something
click_form1 "$id_text1"
key BackSpace
wait_until 5 "an empty question box" text1_is ''
key Return
wait_until 10 "the rebuke for Enter in the empty box" speech_in geenvraag
text1_is '' || fail "Enter in the empty box left text in it"
vraag_enabled_is 0 || fail "&Vraag enabled with the box empty"

# The access keys of the care buttons.
for step in "e eten" "a aaien" "w wassen"; do
    read -r letter group <<<"$step"
    key "alt+$letter"
    wait_until 10 "$group line after Alt+${letter^^}" speech_in "$group"
done

# Alt+S: from the question box to "&Straf", to "&Status", back to "&Straf";
# never a click. A click and a key typed afterwards show that the program has
# handled every Alt+S by then: input is handled in order.
click_form1 "$id_text1"
wait_until 5 "the focus in the question box" focused_is "$id_text1"
before=$(speech)
key alt+s
wait_until 5 "the focus on &Straf after Alt+S" focused_is "$id_straf"
key alt+s
wait_until 5 "the focus on &Status after a second Alt+S" focused_is "$id_status"
key alt+s
wait_until 5 "the focus back on &Straf after a third Alt+S" focused_is "$id_straf"
click_form1 "$id_text1"
xdotool type z
wait_until 10 "'z' typed after the Alt+S presses (a window in the way?)" text1_is z
window_gone "$form2_title" || fail "Alt+S opened the status window"
[[ $(speech) == "$before" ]] || fail "Alt+S changed the speech from '$before' to '$(speech)'"

# The status window from the keyboard: Alt+S to "&Status", Space; Alt+O closes it.
key alt+s
wait_until 5 "the focus on &Straf" focused_is "$id_straf"
key alt+s
wait_until 5 "the focus on &Status" focused_is "$id_status"
key space
wait_until 10 "status window opened with Space on &Status" window_exists "$form2_title"
snapshot "$form2_title"
for id in $id_lblvrolijk $id_lblhonger $id_lblschoon; do
    [[ $(field "$id" 11) =~ ^-?[0-9]+$ ]] || fail "the status window shows '$(field "$id" 11)' for a vital"
done
key alt+o
status_closed Alt+O

close_and_expect_exit
echo "input: every care button, the pet, questions, access keys and the Alt+S tie as expected"
