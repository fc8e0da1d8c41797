#!/usr/bin/env bash
# Readable under every scheme of colours: the windows keep their own colours
# (black text on the fixed pale yellow, the button faces grey with black
# captions, the red and blue texts as laid out), whatever colours the desktop
# gives text and windows. For each of Windows' high-contrast schemes and a dark
# scheme, set in the prefix's registry before the program starts, the speech
# label, a button's caption and a legend of the status window are drawn pixel
# for pixel as under the standard colours (tests/win32/reference), and their
# text stands out from what lies behind it by at least 4.5 : 1.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# name, then the colours as Windows' schemes give them: "Key=R G B ...".
schemes=(
    "high-contrast-black|Window=0 0 0|WindowText=255 255 255|ButtonFace=0 0 0|ButtonText=255 255 255|GrayText=63 242 0|Hilight=26 235 255|HilightText=0 0 0|ButtonShadow=255 255 255|ButtonHilight=255 255 255"
    "high-contrast-white|Window=255 255 255|WindowText=0 0 0|ButtonFace=255 255 255|ButtonText=0 0 0|GrayText=96 0 0|Hilight=55 0 110|HilightText=255 255 255|ButtonShadow=0 0 0|ButtonHilight=0 0 0"
    "high-contrast-1|Window=0 0 0|WindowText=255 255 0|ButtonFace=0 0 0|ButtonText=255 255 0|GrayText=0 255 0|Hilight=0 0 255|HilightText=255 255 255|ButtonShadow=255 255 0|ButtonHilight=255 255 0"
    "high-contrast-2|Window=0 0 0|WindowText=0 255 0|ButtonFace=0 0 0|ButtonText=0 255 0|GrayText=255 255 255|Hilight=0 0 255|HilightText=255 255 255|ButtonShadow=0 255 0|ButtonHilight=0 255 0"
    "dark|Window=32 32 32|WindowText=255 255 255|ButtonFace=51 51 51|ButtonText=255 255 255|GrayText=140 140 140|Hilight=0 120 215|HilightText=255 255 255|ButtonShadow=25 25 25|ButtonHilight=80 80 80"
)

# contrast IMAGE RECT: the contrast ratio between the most frequent colour in
# RECT (what lies behind the text) and the colour in it that differs from
# that one the most (the text), by WCAG's relative luminance.
contrast() {
    local l t w h
    read -r l t w h <<<"$2"
    convert "$1" -crop "${w}x$h+$l+$t" +repage -format %c histogram:info:- | awk '
        function linear(c) { c /= 255; return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
        {
            count = $1 + 0
            split($0, rgb, /[(),]/)
            l = 0.2126 * linear(rgb[2]) + 0.7152 * linear(rgb[3]) + 0.0722 * linear(rgb[4])
            lum[NR] = l
            if (count > most) { most = count; back = l }
        }
        END {
            best = 1
            for (i in lum) {
                hi = lum[i] > back ? lum[i] : back
                lo = lum[i] > back ? back : lum[i]
                r = (hi + 0.05) / (lo + 0.05)
                if (r > best) best = r
            }
            printf "%.2f\n", best
        }'
}

# check_region SCHEME WHAT SHOT REFERENCE RECT
check_region() {
    local scheme=$1 what=$2 shot=$3 reference=$4 rect=$5 n ratio
    local l t w h
    read -r l t w h <<<"$rect"
    convert "$shot" -crop "${w}x$h+$l+$t" +repage "$WINE_SESSION/region-a.png"
    convert "$reference" -crop "${w}x$h+$l+$t" +repage "$WINE_SESSION/region-b.png"
    n=$(compare -metric AE "$WINE_SESSION/region-a.png" "$WINE_SESSION/region-b.png" null: 2>&1 || true)
    [[ $n == 0 ]] || problem "$scheme: $what differs from the standard colours' in $n pixels ($shot)"
    ratio=$(contrast "$shot" "$rect")
    awk -v r="$ratio" 'BEGIN { exit !(r >= 4.5) }' || problem "$scheme: $what has a contrast of $ratio : 1"
    echo "$scheme: $what at $ratio : 1"
}

for scheme in "${schemes[@]}"; do
    IFS='|' read -r -a fields <<<"$scheme"
    name=${fields[0]}
    for colour in "${fields[@]:1}"; do
        "$WINE" reg add 'HKCU\Control Panel\Colors' /v "${colour%%=*}" /d "${colour#*=}" /f >/dev/null 2>&1 ||
            fail "$name: could not set ${colour%%=*}"
    done

    start_program
    xdotool mousemove --window "$form1_xid" 0 0 # no button under the pointer
    form1_shot=$KNUFFELOOR_OUT/form1-$name.png
    settled_shot "$form1_xid" "$form1_shot"
    # The greeting's line, as far as it goes: below it and at its right end
    # the balloon's outline crosses the label.
    read -r l t w h <<<"$(control_rect Form1 tekst 96)"
    check_region "$name" "the speech label" "$form1_shot" "$reference_dir/form1-win32.png" "$l $t 140 18"
    # The caption: the foot of the button, below its picture.
    read -r l t w h <<<"$(control_rect Form1 Command2 96)"
    check_region "$name" "the caption of &Eten" "$form1_shot" "$reference_dir/form1-win32.png" \
        "$((l + 4)) $((t + h - 22)) $((w - 8)) 18"

    click_form1 "$id_status"
    wait_until 10 "the status window" window_exists "$form2_title"
    form2_xid=$(x_window "$form2_title")
    form2_shot=$KNUFFELOOR_OUT/form2-$name.png
    settled_shot "$form2_xid" "$form2_shot"
    check_region "$name" "the legend of Vrolijkheid" "$form2_shot" "$reference_dir/form2-win32.png" \
        "$(control_rect Form2 Label7 96)"
    key Return
    status_closed Enter
    close_and_expect_exit
done

check_problems
echo "contrast: the speech label, a caption and a legend as under the standard colours in every scheme"
