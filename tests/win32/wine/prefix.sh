#!/usr/bin/env bash
# Makes the Wine prefix that the end-to-end tests copy (once; later runs find
# it made), and shows that making it and running a session in it leave the
# host's menus alone: winemenubuilder writes there (XDG_DATA_HOME,
# XDG_CONFIG_HOME), here pointed at an empty folder of the test's own.
#   prefix.sh WINE-SESSION PREFIX
set -euo pipefail
session=$1
prefix=$2

xdg=$(mktemp -d)
trap 'rm -rf "$xdg"' EXIT
mkdir -p "$xdg/data" "$xdg/config"
XDG_DATA_HOME=$xdg/data XDG_CONFIG_HOME=$xdg/config "$session" --prefix "$prefix" -- \
    bash -c '"$WINE" cmd /c ver >/dev/null && [[ -f $WINEPREFIX/drive_c/windows/Fonts/tahoma.ttf ]]'

left=$(find "$xdg" -mindepth 2 | grep -v '/config/openbox' || true)
if [[ -n $left ]]; then
    echo "FAIL: Wine wrote to the menus and associations of the host:" >&2
    echo "$left" >&2
    exit 1
fi
echo "prefix ready: $prefix; nothing written to the host's menus"
