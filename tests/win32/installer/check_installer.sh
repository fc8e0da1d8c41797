#!/usr/bin/env bash
# The Windows installer, run silently in a new Wine prefix on an X server of its
# own, then the uninstaller:
#
#   check_installer.sh SETUP STAGE PREFIX BASE
#
# SETUP is the installer, STAGE the folder of the files it should install, PREFIX
# the new prefix (made afresh from the prefix BASE), and PRODUCT, VERSION and
# PUBLISHER (environment) what Apps & features should show. The session
# (scripts/wine-session, or $WINE_SESSION_SCRIPT) ends everything it started,
# however the check ends.
set -euo pipefail

if [[ ${1:-} != --in-session ]]; then
    setup=$1 stage=$2 prefix=$3 base=$4
    rm -rf "$prefix"
    session=${WINE_SESSION_SCRIPT:-$(dirname "$0")/../../../scripts/wine-session}
    status=0
    "$session" --prefix "$prefix" --base "$base" -- "$0" --in-session "$setup" "$stage" ||
        status=$?
    # Each run starts from a new prefix; a failed one stays for a look.
    ((status != 0)) || rm -rf "$prefix"
    exit "$status"
fi
setup=$2 stage=$3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits up to $1 seconds for the command $2... to succeed.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

drive=$WINEPREFIX/drive_c
folder="$drive/Program Files/$PRODUCT"
windows_folder="C:\\Program Files\\$PRODUCT"
shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/$PRODUCT.lnk"
key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$PRODUCT"

# value NAME: the value NAME of the uninstall entry, as `reg query` shows it.
value() {
    "$WINE" reg query "$key" /v "$1" /reg:64 2>/dev/null | tr -d '\r' |
        awk -v name="$1" '$1 == name { sub("^ *" name " +REG_[A-Z_]+ +", ""); print }'
}
entry_exists() { "$WINE" reg query "$key" /reg:64 >/dev/null 2>&1; }

# Wine processes of this prefix whose command line names the program or an
# uninstaller.
leftovers() {
    local pid
    for pid in $(pgrep -f -i 'knuffeloor|uninstall|Un_A|Au_' || true); do
        [[ $(readlink "/proc/$pid/exe" 2>/dev/null) == */wine* ]] &&
            grep -qzx "WINEPREFIX=$WINEPREFIX" "/proc/$pid/environ" 2>/dev/null &&
            tr '\0' ' ' <"/proc/$pid/cmdline" && echo
    done
    return 0
}

# --- install --------------------------------------------------------------------
echo "installer: $(basename "$setup") /S"
"$WINE" "$setup" /S </dev/null || fail "the installer ended with status $?"

[[ -d $folder ]] || fail "nothing in $windows_folder"
(cd "$stage" && find . -type f | sort) >"$WINE_SESSION/expected"
while read -r file; do
    cmp -s "$stage/$file" "$folder/$file" || fail "$file not installed as built"
done <"$WINE_SESSION/expected"
[[ -f $folder/uninstall.exe ]] || fail "no uninstall.exe"
(cd "$folder" && find . -type f ! -name uninstall.exe | sort) >"$WINE_SESSION/installed"
diff -u "$WINE_SESSION/expected" "$WINE_SESSION/installed" ||
    fail "the installed files are not those of the build"

[[ -f $shortcut ]] || fail "no shortcut in the Start menu ($shortcut)"
grep -aqF "$windows_folder\\knuffeloor.exe" "$shortcut" ||
    fail "the shortcut does not lead to $windows_folder\\knuffeloor.exe"

entry_exists || fail "no entry in Apps & features ($key)"
"$WINE" reg query "$key" /reg:64 | tr -d '\r'
expect() {
    local got
    got=$(value "$1")
    [[ $got == "$2" ]] || fail "$1 is '$got', not '$2'"
}
expect DisplayName "$PRODUCT"
expect DisplayVersion "$VERSION"
expect Publisher "$PUBLISHER"
expect DisplayIcon "$windows_folder\\knuffeloor.exe,0"
expect UninstallString "\"$windows_folder\\uninstall.exe\""
expect QuietUninstallString "\"$windows_folder\\uninstall.exe\" /S"
expect NoModify 0x1
expect NoRepair 0x1
# What the files take, in KB: at least the program itself, at most the whole folder.
size=$(($(value EstimatedSize)))
least=$(($(stat -c %s "$folder/knuffeloor.exe") / 1024))
most=$(($(du -sk --apparent-size "$folder" | cut -f1) + 8))
((size >= least && size <= most)) || fail "EstimatedSize is $size KB, not within $least-$most KB"

# --- the installed program, started from its shortcut ---------------------------
"$WINE" start "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\$PRODUCT.lnk" \
    </dev/null >/dev/null 2>&1 &
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Knuffeloor - door ons$' |
    head -n 1) || true
[[ -n $window ]] || fail "the installed program showed no window in 60 s"
pid=$(xdotool getwindowpid "$window")
tr '\0' '\n' <"/proc/$pid/cmdline" | grep -qiF "$windows_folder\\knuffeloor.exe" ||
    fail "the window is not the installed program's: $(tr '\0' ' ' <"/proc/$pid/cmdline")"
echo "installer: the installed program shows its window (pid $pid)"
# Alt+F4 as a user closes it; again if the key came before the window had the focus.
ended() { ! kill -0 "$pid" 2>/dev/null; }
for attempt in 1 2 3; do
    xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4 2>/dev/null || true
    wait_for 10 ended && break
    echo "installer: still running after Alt+F4 ($attempt)"
done
ended || fail "the program did not end on Alt+F4"

# --- uninstall ------------------------------------------------------------------
# As Apps & features does it: the quiet command from the entry. The uninstaller
# runs a copy of itself from the temporary folder and returns at once, so what it
# does is waited for.
quiet=$(value QuietUninstallString)
uninstaller=${quiet#\"}
uninstaller=${uninstaller%%\"*}
echo "installer: $uninstaller /S"
"$WINE" "$uninstaller" /S </dev/null || fail "the uninstaller ended with status $?"
gone() { ! entry_exists && [[ ! -e $folder && ! -e $shortcut ]]; }
wait_for 60 gone || true
entry_exists && fail "the entry in Apps & features is still there"
[[ -e $shortcut ]] && fail "the shortcut is still there"
[[ -e $folder ]] && fail "$windows_folder is still there: $(cd "$folder" && find .)"
wait_for 20 test -z "$(leftovers)" || fail "still running: $(leftovers)"
echo "installer: the uninstaller left nothing behind"
