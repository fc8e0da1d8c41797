#!/usr/bin/env bash
# "&Homepage" asks the shell to open the home page: with a stand-in browser
# registered in the prefix as the handler of http addresses (url_logger.exe,
# which writes down its arguments), a click and Alt+H each hand it the
# address, and the program goes on.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
: "${KNUFFELOOR_HOMEPAGE:?}"

stand_in=$WINEPREFIX/drive_c/stand-in
mkdir -p "$stand_in"
cp "$WIN32_TOOLS/url_logger.exe" "$stand_in/"
opened=$stand_in/opened.log
rm -f "$opened"
# Wine's HKEY_CLASSES_ROOT is the machine's classes alone (a user's own in
# HKCU\Software\Classes are not merged in), where Wine registers winebrowser.
"$WINE" reg add 'HKCR\http\shell\open\command' /ve /t REG_SZ \
    /d '"C:\stand-in\url_logger.exe" "%1"' /f >/dev/null 2>&1 || fail "could not register the stand-in browser"

opened_times() {
    [[ -f $opened ]] && (($(grep -c . "$opened") >= $1))
}

start_program
# Each request starts the stand-in, a Wine program of its own, through the
# shell: many seconds on a busy machine.
# Alt+H first: a started program may become Wine's foreground process, and
# keys go there, where clicks still reach the window under the pointer.
key alt+h
wait_until 60 "address handed to the stand-in browser after Alt+H" opened_times 1
click_form1 "$id_homepage"
wait_until 60 "address handed to the stand-in browser after a click" opened_times 2
mapfile -t addresses < <(tr -d '\r' <"$opened")
for address in "${addresses[@]}"; do
    [[ $address == "$KNUFFELOOR_HOMEPAGE" ]] || fail "the browser was handed '$address', not '$KNUFFELOOR_HOMEPAGE'"
done
((${#addresses[@]} == 2)) || fail "the browser was started ${#addresses[@]} times for two requests"
window_exists "$form1_title" || fail "the main window is gone"

close_and_expect_exit
echo "homepage: $KNUFFELOOR_HOMEPAGE handed to the registered browser, by a click and by Alt+H"
