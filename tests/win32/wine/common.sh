# What the end-to-end tests of the Win32 program share; sourced by each test,
# which runs inside scripts/wine-session (DISPLAY, WINEPREFIX, WINE set).
# The tests read the real program from outside with the console helpers
# (wintree, msaa, winevents) and drive it with real X input (xdotool).
#
# From the test's environment (CTest sets them):
#   KNUFFELOOR_EXE      the program
#   WIN32_TOOLS         the folder of the helpers
#   KNUFFELOOR_LAYOUT   tests/support/layout.txt
#   KNUFFELOOR_OUT      a folder for screenshots and logs
set -euo pipefail

: "${KNUFFELOOR_EXE:?}" "${WIN32_TOOLS:?}" "${KNUFFELOOR_LAYOUT:?}" "${KNUFFELOOR_OUT:?}" "${WINE_SESSION:?}"
mkdir -p "$KNUFFELOOR_OUT"
rm -f "$KNUFFELOOR_OUT"/failed-*.png

readonly form1_title='Knuffeloor - door ons'
readonly form2_title='Status...'
# Control ids: the program numbers the controls of each window from 1000,
# front to back, in the order of tests/support/layout.txt.
readonly id_homepage=1000 id_status=1001 id_wassen=1002 id_aaien=1003 id_straf=1004 id_eten=1005
readonly id_vraag=1006 id_text1=1007 id_tekst=1008 id_label1=1009 id_pet=1010 id_balloon=1011
readonly id_ok=1000 id_lblschoon=1005 id_lblhonger=1006 id_lblvrolijk=1007

# fail MESSAGE: ends the test; what the screen showed and the windows that
# were open go with it (KNUFFELOOR_OUT/failed-TEST.png).
fail() {
    echo "FAIL: $*" >&2
    local test
    test=$(basename "$0" .sh)
    if [[ -n ${DISPLAY:-} ]]; then
        import -window root "$KNUFFELOOR_OUT/failed-$test.png" 2>/dev/null &&
            echo "the screen: $KNUFFELOOR_OUT/failed-$test.png" >&2
        echo "the windows:" >&2
        "$WINE" "$WIN32_TOOLS/wintree.exe" --all 2>/dev/null | tr -d '\r' | cut -f 2-4,7-9,11 >&2 || true
        echo "the processes: $(ps -o pid=,stat=,args= -g "$(ps -o sid= $$ | tr -d ' ')" 2>/dev/null | tr '\n' ';')" >&2
    fi
    if [[ -s $WINE_SESSION/program.log ]]; then
        echo "the program's output:" >&2
        tail -c 2000 "$WINE_SESSION/program.log" >&2
    fi
    exit 1
}

# problem MESSAGE: a fault that does not stop the test; the test fails at
# its end (check_problems) with every one of them.
problems=0
problem() {
    echo "FAIL: $*" >&2
    problems=$((problems + 1))
}
check_problems() {
    ((problems == 0)) || fail "$problems of the checks above failed"
}

# wait_until SECONDS WHAT COMMAND...: runs COMMAND until it succeeds; fails
# the test with WHAT when it has not within SECONDS, or within 30 s when
# SECONDS is less: the tests run side by side on a busy machine, where one
# check (a Wine helper started anew) alone can take seconds. A correct
# program passes the wait as soon as it holds, so only a failure waits longer.
readonly shortest_wait=30
wait_until() {
    local seconds=$1 what=$2
    shift 2
    ((seconds >= shortest_wait)) || seconds=$shortest_wait
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || fail "waited $seconds s in vain for: $what"
        sleep 0.1
    done
}

tool() {
    local name=$1
    shift
    "$WINE" "$WIN32_TOOLS/$name.exe" "$@" 2>/dev/null | tr -d '\r'
}

# The pet's lines, "group<TAB>line".
lines_file=$WINE_SESSION/lines.txt
tool pet_lines >"$lines_file"
[[ -s $lines_file ]] || fail "pet_lines printed nothing"

# in_group TEXT GROUP...: TEXT is a line of one of the groups.
in_group() {
    local text=$1 group
    shift
    for group; do
        grep -Fxq -- "$group"$'\t'"$text" "$lines_file" && return 0
    done
    return 1
}

# The window tree of a title, kept in TREE (see wintree.cpp for the fields).
TREE=
snapshot() {
    TREE=$(tool wintree "$1") || return 1
}
# field ID COLUMN: a column of a control in TREE (4 rect, 5 style, 7 enabled,
# 8 visible, 9 focused, 10 z, 11 text).
field() {
    awk -F'\t' -v id="$1" -v col="$2" '$1 == "control" && $2 == id { print $col; found = 1; exit }
        END { exit !found }' <<<"$TREE"
}
window_field() {
    awk -F'\t' -v col="$1" '$1 == "window" { print $col; exit }' <<<"$TREE"
}

# What the speech label says now.
speech() {
    snapshot "$form1_title" && field "$id_tekst" 11
}
speech_in() {
    local now
    now=$(speech) || return 1
    in_group "$now" "$@"
}
focused_is() {
    snapshot "$form1_title" && [[ $(field "$1" 9) == 1 ]]
}
window_exists() {
    tool wintree "$1" >/dev/null
}
window_gone() {
    ! window_exists "$1"
}

# status_closed WHAT: the status window gone, and the main window enabled
# again (it takes input only then).
main_enabled() {
    snapshot "$form1_title" && [[ $(window_field 7) == 1 ]]
}
status_closed() {
    wait_until 10 "status window closed by $1" window_gone "$form2_title"
    wait_until 10 "main window enabled after the status window closed by $1" main_enabled
}

# The program, started in the background; program_pid is its process.
program_shows_window() {
    if ! kill -0 "$program_pid" 2>/dev/null; then
        local status=0
        wait "$program_pid" || status=$?
        program_pid=
        fail "the program ended before its window showed, with status $status: $(tail -c 2000 "$WINE_SESSION/program.log")"
    fi
    window_exists "$form1_title"
}
program_pid=
start_program() {
    "$WINE" "$KNUFFELOOR_EXE" >"$WINE_SESSION/program.log" 2>&1 &
    program_pid=$!
    wait_until 60 "main window" program_shows_window

    form1_xid=$(x_window "$form1_title")
    xdotool windowactivate --sync "$form1_xid" 2>/dev/null || true
    wait_until 10 "window activated" x_focus_is "$form1_xid"
}

# The X window that shows a Wine window: its client area, mapped.
x_window() {
    local xid=
    local deadline=$((SECONDS + shortest_wait))
    while ((SECONDS < deadline)); do
        xid=$(xdotool search --onlyvisible --name "^$(sed 's/[.[\*^$]/\\&/g' <<<"$1")\$" 2>/dev/null | head -n 1) || true
        [[ -n $xid ]] && { echo "$xid"; return 0; }
        sleep 0.1
    done
    fail "waited $shortest_wait s in vain for an X window showing '$1'"
}
x_focus_is() {
    [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]
}

# click XID ID: a real click near the middle of a control of the window whose
# tree is in TREE (the X window is the window's client area). Two clicks in a
# row are 8 pixels apart: at one place, quickly, they would be a double-click.
click_shift=0
click() {
    local xid=$1 rect
    rect=$(field "$2" 4) || fail "no control $2 to click"
    local l t w h
    read -r l t w h <<<"$rect"
    click_shift=$((8 - click_shift))
    xdotool mousemove --window "$xid" $((l + w / 2 - 4 + click_shift)) $((t + h / 2)) click 1
}
# double_click ID: two clicks at one place on a control of the main window,
# quickly enough to be a double-click.
double_click() {
    snapshot "$form1_title" || fail "no main window"
    local l t w h
    read -r l t w h <<<"$(field "$1" 4)"
    xdotool mousemove --window "$form1_xid" $((l + w / 2)) $((t + h / 2)) click --repeat 2 --delay 100 1
}
click_form1() {
    snapshot "$form1_title" || fail "no main window"
    click "$form1_xid" "$1"
}
key() {
    xdotool key --clearmodifiers "$@"
}

# The layout table's rows of a window: "control left top width height" in
# twips, front to back.
layout_rows() {
    awk -F'|' -v window="$1" '
        /^#/ { next }
        { for (i = 1; i <= 3; ++i) gsub(/^[ \t]+|[ \t]+$/, "", $i) }
        $1 == window { print $2, $3 }' "$KNUFFELOOR_LAYOUT"
}
# Twips to pixels at a density, as the layout is scaled: each edge rounded to
# the nearest pixel, the size the difference of the edges.
pixels_rect() {
    local l=$1 t=$2 w=$3 h=$4 dpi=$5
    local x0=$(((l * dpi + 720) / 1440)) y0=$(((t * dpi + 720) / 1440))
    local x1=$((((l + w) * dpi + 720) / 1440)) y1=$((((t + h) * dpi + 720) / 1440))
    echo "$x0 $y0 $((x1 - x0)) $((y1 - y0))"
}

# The program ends when its main window closes, with exit status 0.
close_and_expect_exit() {
    key alt+F4
    local deadline=$((SECONDS + shortest_wait))
    while kill -0 "$program_pid" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "the program still runs $shortest_wait s after Alt+F4"
        sleep 0.1
    done
    local status=0
    wait "$program_pid" || status=$?
    ((status == 0)) || fail "the program ended with exit status $status"
    program_pid=
}

# A screenshot of a window's client area.
shot() {
    import -window "$1" "$2"
}

# settled_shot XID FILE: a screenshot taken once two in a row agree (the
# window may still be painting when it first maps; the caret in the question
# box blinks slower than the shots follow each other).
settled_shot() {
    local xid=$1 file=$2 previous=$WINE_SESSION/previous.png
    local deadline=$((SECONDS + 20))
    shot "$xid" "$previous"
    while :; do
        sleep 0.2
        shot "$xid" "$file"
        [[ $(compare -metric AE "$file" "$previous" null: 2>&1 || true) == 0 ]] && return 0
        ((SECONDS < deadline)) || fail "the window never stopped changing: $file"
        cp "$file" "$previous"
    done
}

# The reference pictures of the windows (tests/win32/reference), as the
# program draws them under Windows' standard colours.
readonly reference_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../reference" && pwd)

# differing_pixels A B [RECT...]: how many pixels differ between two pictures
# of one size, leaving out each RECT ("left top width height").
differing_pixels() {
    local a=$1 b=$2 rect draw=()
    shift 2
    for rect; do
        local l t w h
        read -r l t w h <<<"$rect"
        draw+=(-draw "rectangle $l,$t $((l + w - 1)),$((t + h - 1))")
    done
    convert "$a" -fill black "${draw[@]}" "$WINE_SESSION/differing-a.png"
    convert "$b" -fill black "${draw[@]}" "$WINE_SESSION/differing-b.png"
    compare -metric AE "$WINE_SESSION/differing-a.png" "$WINE_SESSION/differing-b.png" null: 2>&1 || true
}

# control_rect FORM NAME DPI: a control's rectangle in pixels at DPI.
control_rect() {
    local l t w h
    read -r _ l t w h < <(layout_rows "$1" | awk -v n="$2" '$1 == n')
    pixels_rect "$l" "$t" "$w" "$h" "$3"
}
