#!/usr/bin/env bash
# The real program on a real X server: an Xvfb of its own (scripts/x-server, no window manager),
# the main window found by its title, a click on "&Eten" with the real pointer,
# and the speech balloon compared in screenshots before and after.
# Usage: smoke.sh PROGRAM FOLDER LAYOUT   (the screenshots are left in FOLDER;
# LAYOUT is the windows' layout table, tests/support/layout.txt)
set -euo pipefail

program=$1
shots=$2
layout=$3
mkdir -p "$shots"
rm -f "$shots"/*.png
source "$(dirname "$(realpath "$0")")/../../scripts/x-server"

app_pid=
cleanup() {
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
    x_server_stop
    wait 2>/dev/null || true
}
trap cleanup EXIT

fail() {
    echo "smoke: $*" >&2
    exit 1
}

# One row of the layout table in pixels: left top width height.
box() {
    awk -F'|' -v window="$1" -v control="$2" '
        { for (i = 1; i <= 3; ++i) gsub(/^[ \t]+|[ \t]+$/, "", $i) }
        $1 == window && $2 == control { split($3, t, " "); print t[1] / 15, t[2] / 15, t[3] / 15, t[4] / 15; found = 1 }
        END { exit !found }' "$layout" || fail "no row for $2 in $1 in $layout"
}
read -r _ _ form_width form_height < <(box Form1 Form1)
read -r speech_left speech_top speech_width speech_height < <(box Form1 tekst)
read -r eten_left eten_top eten_width eten_height < <(box Form1 Command2)

x_server_start "$shots/x" -screen 0 640x480x24 || fail "no X server"
export QT_QPA_PLATFORM=xcb

# Under the sanitizer run: libxkbcommon-x11 (Qt's xcb plugin) hands strndup a
# keymap name that is not NUL-terminated, which is valid but trips ASan's
# strict string checks in a library that is not ours. Relax that one check.
if [[ -n ${ASAN_OPTIONS:-} ]]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi

"$program" 2>"$shots/program.log" &
app_pid=$!

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Knuffeloor - ' | head -n 1) ||
    fail "no window titled 'Knuffeloor - ...' appeared in 60 s"
echo "smoke: window $window on $DISPLAY: $(xdotool getwindowname "$window")"

eval "$(xdotool getwindowgeometry --shell "$window")"
[[ $WIDTH == "$form_width" && $HEIGHT == "$form_height" ]] ||
    fail "the window is ${WIDTH}x${HEIGHT}, not ${form_width}x${form_height}"

# The speech label tekst.
speech=${speech_width}x${speech_height}+${speech_left}+${speech_top}
grab() {
    import -window "$window" "$shots/$1.png"
    convert "$shots/$1.png" -crop "$speech" +repage "$shots/$1-speech.png"
}
differ() {
    local pixels
    pixels=$(compare -metric AE "$shots/$1-speech.png" "$shots/$2-speech.png" null: 2>&1 || true)
    [[ $pixels =~ ^[0-9]+$ ]] || fail "compare: $pixels"
    ((pixels > 0))
}

# Wait until the window has drawn itself: its speech label shows its text (a
# window not yet drawn is all one colour there), and two grabs in a row are
# alike. A click before that could pass for a change it did not make.
drawn() {
    (($(convert "$shots/$1-speech.png" -format %k info:) > 1))
}
settled=false
grab before
for _ in $(seq 100); do
    sleep 0.1
    grab settled
    if drawn settled && ! differ before settled; then
        settled=true
        break
    fi
    cp "$shots/settled.png" "$shots/before.png"
    cp "$shots/settled-speech.png" "$shots/before-speech.png"
done
$settled || fail "the window did not finish drawing itself"

# "&Eten" (Command2): click its middle.
xdotool mousemove --window "$window" $((eten_left + eten_width / 2)) $((eten_top + eten_height / 2)) click 1

for _ in $(seq 100); do
    sleep 0.1
    grab after
    if differ before after; then
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
        echo "smoke: the speech balloon changed after the click"
        exit 0
    fi
done
fail "the speech balloon did not change after a click on Eten"
