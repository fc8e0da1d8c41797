#!/usr/bin/env bash
# The embedded Comic Neue: where neither "Comic Sans MS" nor Comic Neue is
# installed (a fontconfig configuration without the comic-neue folder, and
# the fonts Wine once found taken out of the registry), the program's prompt
# "Type een vraag:" is drawn pixel for pixel as where Comic Neue is installed,
# and as Comic Neue renders that text (fontsample.exe), wherever in its box
# the program places it. (Where neither
# is found, Wine draws "Comic Sans MS" text in a font without letters.)
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# The prompt's box, less its lower part, which the question box covers.
readonly prompt=145x24+128+176 sample_size='165 44'
out=$WINE_SESSION

without_comic_neue() {
    mkdir -p "$out/fontconfig-cache"
    cat >"$out/fonts.conf" <<XML
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype</dir>
  <dir>/usr/share/fonts/type1</dir>
  <dir>/usr/share/fonts/X11</dir>
  <cachedir>$out/fontconfig-cache</cachedir>
</fontconfig>
XML
    export FONTCONFIG_FILE=$out/fonts.conf
    # Wine writes the fonts it once found into the registry and loads them
    # from there on every start, whatever fontconfig says later.
    local key value
    for key in 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' 'HKCU\Software\Wine\Fonts\External Fonts'; do
        while read -r value; do
            "$WINE" reg delete "$key" /v "$value" /f >/dev/null 2>&1 || true
        done < <("$WINE" reg query "$key" 2>/dev/null | tr -d '\r' | grep -io '^ *comic neue[^)]*)' | sed 's/^ *//')
    done
}

# program_prompt FILE: the program's prompt as it draws it.
program_prompt() {
    start_program
    xdotool mousemove --window "$form1_xid" 0 0
    settled_shot "$form1_xid" "$out/form1.png"
    convert "$out/form1.png" -crop "$prompt" +repage "$1"
    close_and_expect_exit
}
# sample FAMILY FILE: the reference rendering.
sample() {
    "$WINE" "$WIN32_TOOLS/fontsample.exe" "$1" 12 $sample_size FFFFCC 'Type een vraag:' >/dev/null 2>&1 &
    local pid=$! xid
    xid=$(x_window fontsample)
    wait_until 20 "sample of $1 drawn" drawn "$xid" "$2"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    wait_until 10 "fontsample closed" window_gone fontsample
}
# drawn XID FILE: the sample's screenshot, once it shows red text.
drawn() {
    shot "$1" "$2"
    [[ $(convert "$2" -fill black +opaque 'rgb(255,0,0)' -fill white -opaque 'rgb(255,0,0)' -format '%[fx:mean>0]' info:) == 1 ]]
}
differing() {
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

# Installed: Comic Neue (fonts-comic-neue).
[[ $(tool fontcheck 'Comic Neue') == present ]] || fail "Comic Neue is not installed here (fonts-comic-neue)"
program_prompt "$out/installed.png"
sample 'Comic Neue' "$out/comic-neue.png"

without_comic_neue
[[ $(tool fontcheck 'Comic Neue') == absent ]] || fail "Comic Neue is still found with $FONTCONFIG_FILE"
[[ $(tool fontcheck 'Comic Sans MS') == absent ]] || fail "Comic Sans MS is installed in the prefix"
program_prompt "$out/embedded.png"
cp "$out"/{installed,embedded,comic-neue}.png "$KNUFFELOOR_OUT/" 2>/dev/null || true

n=$(differing "$out/embedded.png" "$out/installed.png")
[[ $n == 0 ]] || fail "without Comic Neue installed the prompt differs in $n pixels from the one drawn with it"
# The reference is larger: the program may place the line a little
# differently within its box; its pixels must be found in it unchanged.
found=$(compare -metric AE -subimage-search "$out/comic-neue.png" "$out/embedded.png" null: 2>&1 || true)
[[ $found == "0 @ "* ]] ||
    fail "without Comic Neue installed the prompt is not Comic Neue's rendering (best match: $found)"
echo "font: the prompt drawn in the embedded Comic Neue where no Comic Neue or Comic Sans MS is installed"
