#!/usr/bin/env bash
# Both windows as the program lays them out at the session's density, read
# from outside: client sizes, styles and titles (and what the window manager
# is told: a fixed size, no minimize or maximize), each control's class, text,
# rectangle (tests/support/layout.txt scaled), stacking and state. Both
# windows are drawn pixel for pixel as the reference pictures in
# tests/win32/reference show them (all but the question box, whose caret
# blinks), and at 96 dpi the pictures stand where the Qt window has them
# (reference/form1-qt.png). Screenshots of both windows go to KNUFFELOOR_OUT.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
dpi=$WINE_SESSION_DPI
case $dpi in
96) suffix= ;;
144) suffix=@1.5x ;;
192) suffix=@2x ;;
*) suffix=@${dpi}dpi ;;
esac

declare -A text_of=(
    [Form1/Command7]='&Homepage' [Form1/Command6]='&Status' [Form1/Command5]='&Wassen'
    [Form1/Command4]='&Aaien' [Form1/Command3]='&Straf' [Form1/Command2]='&Eten'
    [Form1/Command1]='&Vraag' [Form1/Text1]='' [Form1/tekst]='Hoi, ik ben de Knuffeloor!'
    [Form1/Label1]='Type een vraag:' [Form1/Image1]='Knuffeloor' [Form1/Image2]=''
    [Form2/Label1]='Vrolijkheid:' [Form2/Label2]='Honger:' [Form2/Label3]='Schoon:'
    [Form2/lblvrolijk]=50 [Form2/lblhonger]=50 [Form2/lblschoon]=100
    [Form2/Label7]='Hoe hoger het getal, hoe vrolijker.'
    [Form2/Label8]='Hoe lager het getal, hoe meer honger.'
    [Form2/Label9]='Hoe hoger het getal, hoe schoner.' [Form2/Command1]='&OK'
)

# check_window FORM TITLE: the window whose tree is in TREE against the table.
check_window() {
    local form=$1 title=$2
    local style exstyle size
    [[ $(window_field 11) == "$title" ]] || fail "$form: title '$(window_field 11)', not '$title'"
    style=$(window_field 5)
    exstyle=$(window_field 6)
    # A caption with the system menu's close box; no minimize or maximize
    # box, no sizing border.
    (((style & 0x00C00000) == 0x00C00000)) || fail "$form: no caption (style $style)"
    ((style & 0x00080000)) || fail "$form: no system menu (style $style)"
    ((!(style & 0x00020000))) || fail "$form: has a minimize box (style $style)"
    ((!(style & 0x00010000))) || fail "$form: has a maximize box (style $style)"
    ((!(style & 0x00040000))) || fail "$form: has a sizing border (style $style)"
    ((!(exstyle & 0x00000080))) || fail "$form: is a tool window (exstyle $exstyle)"

    local row=0 name l t w h expected id
    while read -r name l t w h; do
        if [[ $name == "$form" ]]; then
            expected=$(pixels_rect "$l" "$t" "$w" "$h" "$dpi")
            size=$(window_field 4 | awk '{ print $3, $4 }')
            [[ $size == "$(awk '{ print $3, $4 }' <<<"$expected")" ]] ||
                fail "$form: client area $size at $dpi dpi, not $(awk '{ print $3, $4 }' <<<"$expected")"
            continue
        fi
        id=$((1000 + row))
        local got
        got=$(field "$id" 4) || fail "$form: no control $id ($name)"
        expected=$(pixels_rect "$l" "$t" "$w" "$h" "$dpi")
        [[ $got == "$expected" ]] || fail "$form/$name ($id): at $got, not $expected (layout at $dpi dpi)"
        local class
        class=$(field "$id" 3)
        case $name in
        Command*) [[ $class == Button ]] || fail "$form/$name: class $class, not Button" ;;
        Text1) [[ $class == Edit ]] || fail "$form/$name: class $class, not Edit" ;;
        *) [[ $class == Static ]] || fail "$form/$name: class $class, not Static" ;;
        esac
        if [[ -v text_of[$form/$name] ]]; then
            [[ $(field "$id" 11) == "${text_of[$form/$name]}" ]] ||
                fail "$form/$name: text '$(field "$id" 11)', not '${text_of[$form/$name]}'"
        fi
        [[ $(field "$id" 8) == 1 ]] || fail "$form/$name: not visible"
        # Form1's controls overlap: they stack front to back as in the table.
        if [[ $form == Form1 ]]; then
            [[ $(field "$id" 10) == "$row" ]] || fail "$form/$name: stacked at $(field "$id" 10), not $row"
        fi
        row=$((row + 1))
    done < <(layout_rows "$form")
    ((row == $(grep -c '^control' <<<"$TREE"))) ||
        fail "$form: $(grep -c '^control' <<<"$TREE") child windows, the layout has $row"
}

# check_x_window FORM XID: what the window manager is told: the window can
# be moved and closed, not resized, minimized or maximized (Motif hints), and
# its size is fixed (the size hints' minimum and maximum are its client size).
check_x_window() {
    local form=$1 xid=$2 functions size
    functions=$(xprop -id "$xid" _MOTIF_WM_HINTS | awk -F'= ' '{ split($2, v, ", "); print v[2] }')
    [[ -n $functions ]] || fail "$form: no Motif hints on its X window"
    ((functions & 0x20)) || fail "$form: the window manager may not close it (Motif functions $functions)"
    ((!(functions & 0x1A))) || fail "$form: the window manager may resize, minimize or maximize it (Motif functions $functions)"
    size=$(pixels_rect 0 0 "$3" "$4" "$dpi" | awk '{ print $3 " by " $4 }')
    xprop -id "$xid" WM_NORMAL_HINTS | grep -q "minimum size: $size" || fail "$form: minimum size is not $size"
    xprop -id "$xid" WM_NORMAL_HINTS | grep -q "maximum size: $size" || fail "$form: maximum size is not $size"
}

start_program
snapshot "$form1_title" || fail "no main window"
check_window Form1 "$form1_title"
check_x_window Form1 "$form1_xid" 4680 4455
[[ $(field "$id_vraag" 7) == 0 ]] || fail "&Vraag is enabled at start"
for id in $id_homepage $id_status $id_wassen $id_aaien $id_straf $id_eten $id_text1; do
    [[ $(field "$id" 7) == 1 ]] || fail "control $id is disabled at start"
done
[[ $(field "$id_text1" 9) == 1 ]] || fail "the question box has not the focus at start"

# The caret blinks: the screenshots below cover everything but the question box.
form1_shot=$KNUFFELOOR_OUT/form1-win32$suffix.png
xdotool mousemove --window "$form1_xid" 0 0 # no button under the pointer
settled_shot "$form1_xid" "$form1_shot"
read -r width height < <(identify -format '%w %h\n' "$form1_shot")
[[ "$width $height" == "$(pixels_rect 0 0 4680 4455 "$dpi" | awk '{ print $3, $4 }')" ]] ||
    fail "the screenshot is ${width}x$height"

if ((dpi == 96)); then
    qt=$reference_dir/form1-qt.png
    region() { # CONTROL: "WxH+X+Y" of its rectangle at 96 dpi
        local name=$1 l t w h
        read -r _ l t w h < <(layout_rows Form1 | awk -v n="$name" '$1 == n')
        echo "$((w / 15))x$((h / 15))+$((l / 15))+$((t / 15))"
    }
    differing() { # IMAGE-A IMAGE-B: how many pixels differ
        compare -metric AE "$1" "$2" null: 2>&1 || true
    }

    # The pet: each of its opaque pixels (the first frame's) as in the Qt window.
    pet=$(region Image1)
    convert "$source_dir/art/pet.gif[0]" -alpha extract "$WINE_SESSION/pet-mask.png"
    for image in "$form1_shot" "$qt"; do
        convert "$image" -crop "$pet" +repage "$WINE_SESSION/pet-mask.png" -alpha off -compose copy-opacity \
            -composite -background black -alpha remove "$WINE_SESSION/pet-$(basename "$image")"
    done
    n=$(differing "$WINE_SESSION/pet-$(basename "$form1_shot")" "$WINE_SESSION/pet-$(basename "$qt")")
    [[ $n == 0 ]] || problem "the pet differs from the Qt window's in $n pixels"

    # The button pictures: where the Qt window has them (centred across the
    # button, as far from its top as the Qt window's "&Eten" picture), pixel
    # for pixel; and the top, left and right edges of each button, which nothing
    # may cover (the toolkits place the caption each its own way).
    # "&Vraag" is left out: each toolkit greys a disabled picture its own way.
    found=$(convert "$qt" -crop "$(region Command2)" +repage png:- |
        compare -metric AE -subimage-search - "$source_dir/art/eten.png" null: 2>&1 | tr ',@' '  ') || true
    read -r _ picture_x picture_y <<<"$found"
    [[ $picture_x =~ ^[0-9]+$ && $picture_y =~ ^[0-9]+$ ]] || problem "no eten picture in the Qt window: $found"
    for name in Command2 Command3 Command4 Command5 Command6 Command7; do
        read -r _ l t _ _ < <(layout_rows Form1 | awk -v n="$name" '$1 == n')
        square=32x32+$((l / 15 + picture_x))+$((t / 15 + picture_y))
        n=$(differing "$form1_shot[$square]" "$qt[$square]")
        if [[ $n != 0 ]]; then
            found=$(convert "$form1_shot" -crop "$(region "$name")" +repage png:- |
                compare -metric AE -subimage-search - "$qt[$square]" null: 2>&1 | sed 's/.*@ //') || true
            problem "$name: the picture differs from the Qt window's in $n pixels (in the button at $found, the Qt window's at $picture_x,$picture_y)"
        fi
        frame=$WINE_SESSION/frame.png
        for image in "$form1_shot" "$qt"; do
            convert "$image" -crop "$(region "$name")" +repage -fill black -draw "rectangle 2,2 78,56" \
                "$WINE_SESSION/frame-$(basename "$image")"
        done
        n=$(differing "$WINE_SESSION/frame-$(basename "$form1_shot")" "$WINE_SESSION/frame-$(basename "$qt")")
        [[ $n == 0 ]] || problem "$name: the button's frame differs from the Qt window's in $n pixels"
    done

    # The balloon: its black outline in the same place (the two toolkits
    # stretch the picture each its own way, so the stroke may differ a little).
    # Left out: what stands in front of it (the speech label, the prompt, the
    # question box, the button over its left edge) and the corner under the pet.
    outline() {
        convert "$1" -crop "$(region Image2)" +repage -fill white -draw 'rectangle 48,24 200,88' \
            -draw 'rectangle 48,96 229,122' -draw 'rectangle 0,0 8,122' -draw 'rectangle 0,96 36,122' \
            -channel RGB -separate -evaluate-sequence max -threshold 40% -negate \
            -format '%@ %[fx:round(mean*w*h)]' info:
    }
    read -r box_win32 count_win32 <<<"$(outline "$form1_shot")"
    read -r box_qt count_qt <<<"$(outline "$qt")"
    [[ $box_win32 == "$box_qt" ]] || problem "the balloon's outline spans $box_win32, in the Qt window $box_qt"
    ((count_win32 * 100 >= count_qt * 95 && count_win32 * 100 <= count_qt * 105)) ||
        fail "the balloon's outline has $count_win32 black pixels, in the Qt window $count_qt"
fi

n=$(differing_pixels "$form1_shot" "$reference_dir/form1-win32$suffix.png" "$(control_rect Form1 Text1 "$dpi")")
[[ $n == 0 ]] || problem "the main window differs from reference/form1-win32$suffix.png in $n pixels"

# The status window, opened with a click, as it shows the vitals at start.
click_form1 "$id_status"
wait_until 20 "status window" window_exists "$form2_title"
snapshot "$form2_title" || fail "no status window"
check_window Form2 "$form2_title"
[[ $(field "$id_ok" 9) == 1 ]] || fail "&OK has not the focus"
form2_xid=$(x_window "$form2_title")
check_x_window Form2 "$form2_xid" 4200 3015
settled_shot "$form2_xid" "$KNUFFELOOR_OUT/form2-win32$suffix.png"
n=$(differing_pixels "$KNUFFELOOR_OUT/form2-win32$suffix.png" "$reference_dir/form2-win32$suffix.png")
[[ $n == 0 ]] || problem "the status window differs from reference/form2-win32$suffix.png in $n pixels"
key Return
status_closed Enter

close_and_expect_exit
check_problems
echo "layout at $dpi dpi: both windows as laid out; screenshots in $KNUFFELOOR_OUT"
