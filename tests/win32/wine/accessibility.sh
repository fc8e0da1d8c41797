#!/usr/bin/env bash
# What assistive technology learns from the Win32 program, read from outside:
# - the live-region event (EVENT_OBJECT_LIVEREGIONCHANGED) of the speech label,
#   once for each line the pet says, also when it repeats its last line (and
#   twice for a double-click on a button, which is two clicks), and none for
#   typing in the question box; an out-of-context WinEvent hook
#   (winevents.exe) sees them;
# - the names, states and access keys that MSAA reports for the controls.
# Wine keeps no MSAA annotations (IAccPropServices::SetHwndProp* answer
# E_NOTIMPL), so what the program sets only through them (the question box
# named by its prompt, the balloon hidden, the pet's role, the status
# window's numbers named by their rows) cannot be seen here: test_annotations
# checks what the program hands the service.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

log=$WINE_SESSION/events.log
"$WINE" "$WIN32_TOOLS/winevents.exe" >"$log" 2>&1 &
events_pid=$!
hook_ready() { grep -q '^ready' "$log"; }
wait_until 20 "WinEvent hook" hook_ready
events() { grep -c '^event' "$log" || true; }
at_least() { (($(events) >= $1)); }

start_program

# MSAA, at start: each button named by its caption without the "&", with its
# access key; "&Vraag" unavailable.
msaa=$(tool msaa "$form1_title") || fail "msaa found no main window"
declare -A expected=(
    [$id_eten]='Eten	Alt+E' [$id_straf]='Straf	Alt+S' [$id_aaien]='Aaien	Alt+A'
    [$id_wassen]='Wassen	Alt+W' [$id_status]='Status	Alt+S' [$id_homepage]='Homepage	Alt+H'
    [$id_vraag]='Vraag	Alt+V'
)
for id in "${!expected[@]}"; do
    got=$(awk -F'\t' -v id="$id" '$1 == "control" && $2 == id { print $5 "\t" $6 }' <<<"$msaa")
    [[ $got == "${expected[$id]}" ]] || fail "MSAA: control $id is '$got', not '${expected[$id]}'"
done
state_of() { awk -F'\t' -v id="$1" '$1 == "control" && $2 == id { print $4 }' <<<"$msaa"; }
(($(state_of "$id_vraag") & 0x1)) || fail "MSAA: &Vraag is not unavailable with the box holding no question"
name_of() { awk -F'\t' -v id="$1" '$1 == "control" && $2 == id { print $5 }' <<<"$msaa"; }
[[ $(name_of "$id_pet") == Knuffeloor ]] || fail "MSAA: the pet is named '$(name_of "$id_pet")'"
[[ $(name_of "$id_tekst") == "$(speech)" ]] || fail "MSAA: the speech label is named '$(name_of "$id_tekst")', not its line"
[[ $(name_of "$id_balloon") == '<none>' ]] || fail "MSAA: the balloon has a name: '$(name_of "$id_balloon")'"

base=$(events)
expected=0

# Five chirps, each one event.
for i in 1 2 3 4 5; do
    click_form1 "$id_pet"
    expected=$((expected + 1))
    wait_until 10 "live-region event for chirp $i" at_least $((base + expected))
done
# "&Eten" until the pet says the same line twice in a row (once fed up it
# says one line each time): a repeated line is announced again.
previous=
repeated=0
for i in 1 2 3 4 5 6; do
    click_form1 "$id_eten"
    expected=$((expected + 1))
    wait_until 10 "live-region event for eten $i" at_least $((base + expected))
    now=$(speech)
    in_group "$now" eten || fail "'$now' after a click on &Eten"
    [[ $now == "$previous" ]] && { repeated=1; break; }
    previous=$now
done
((repeated)) || fail "the pet never said a line twice in a row: no repeat to see announced"
# A double-click on a button is two clicks, as in the Qt window: two lines.
double_click "$id_wassen"
expected=$((expected + 2))
wait_until 10 "two live-region events after a double-click on &Wassen (its second click lost?)" \
    at_least $((base + expected))
# Typing says nothing.
click_form1 "$id_text1"
xdotool type --delay 30 abc
click_form1 "$id_wassen"
wait_until 10 "a wassen line" speech_in wassen
expected=$((expected + 1))
wait_until 10 "live-region event for the wassen line" at_least $((base + expected))
# Events arrive in the order they were raised: any extra one raised before
# the last is counted by now.
[[ $(events) == $((base + expected)) ]] || fail "$(events) live-region events for $expected lines: $(cat "$log")"
while IFS=$'\t' read -r kind id object child _; do
    [[ $kind == event ]] || continue
    child=${child%$'\r'}
    [[ $id == "$id_tekst" && $object == -4 && $child == 0 ]] ||
        fail "a live-region event from control $id, object $object, child $child: not the speech label's"
done <"$log"
kill "$events_pid" 2>/dev/null || true

close_and_expect_exit
echo "accessibility: one live-region event per line, names and access keys as MSAA reports them"
