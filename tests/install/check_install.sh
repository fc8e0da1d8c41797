#!/usr/bin/env bash
# Checks of the installed program and of its Debian package.
#
#   check_install.sh stage     BUILD DIR   install BUILD into the prefix DIR
#   check_install.sh files     DIR         exactly the expected files, the program executable
#   check_install.sh program   DIR         the installed program: hardened, no RUNPATH, no .comment
#   check_install.sh icons     DIR         every themed icon is a PNG of its size
#   check_install.sh desktop   DIR         the menu entry is valid and points at what is there
#   check_install.sh metainfo  DIR         the AppStream metainfo is valid and complete
#   check_install.sh launch    DIR         the menu entry's command starts the program
#   check_install.sh manpage   DIR         the manual page says what --help and --version say
#   check_install.sh package   BUILD DIR   build the .deb of BUILD into DIR
#   check_install.sh control   DIR         the .deb's control fields
#   check_install.sh contents  DIR         the .deb's file list, modes and owners
#   check_install.sh program   DIR         the packaged program: hardened, no RUNPATH, no .comment
#   check_install.sh lintian   DIR         lintian finds no error and no warning in the .deb
#
# The environment gives APP_ID and VERSION, the expected application id and version.
set -euo pipefail

: "${APP_ID:?}" "${VERSION:?}"
readonly description='Voed je eigen beestje op met dit programma.'
readonly icon_sizes=(16 32 48 64 128 256)

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
need() {
    command -v "$1" >/dev/null || { echo "FAIL: $1 is not installed (scripts/install-deps)" >&2; exit 1; }
}

# Every file that an install puts in place, relative to the prefix. A game goes to
# games/, as in /usr/games.
readonly program=games/knuffeloor
expected_files() {
    echo "$program"
    echo "share/applications/$APP_ID.desktop"
    echo share/doc/knuffeloor/changelog.gz
    echo share/doc/knuffeloor/copyright
    echo share/man/man6/knuffeloor.6.gz
    for s in "${icon_sizes[@]}"; do
        echo "share/icons/hicolor/${s}x$s/apps/$APP_ID.png"
    done
    echo "share/metainfo/$APP_ID.metainfo.xml"
}

# The value of KEY in the [Desktop Entry] group of a desktop file.
desktop_value() {
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$2"'=//p}' "$1" | head -n 1
}

the_deb() {
    local debs=("$1"/*.deb)
    [[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "FAIL: expected one .deb in $1" >&2; exit 1; }
    echo "${debs[0]}"
}

check_files() {
    local dir=$1 actual
    actual=$(cd "$dir" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
    diff -u <(expected_files | LC_ALL=C sort) <(echo "$actual") || fail "installed files differ from the expected list"
    [[ -x $dir/$program ]] || fail "$program is not executable"
}

# check_program FILE: Debian's hardening-check finds PIE, the stack protector,
# FORTIFY (printf and fprintf of the command line are its fortified calls; a
# build without it, FORTIFY=OFF, is a sanitizer or Debug build), RELRO and
# immediate binding; the dynamic section has no RPATH or RUNPATH; no .comment
# section.
check_program() {
    local file=$1 dynamic sections skip=(--nocfprotection)
    need hardening-check
    need readelf
    [[ -x $file ]] || { fail "no program $file"; return; }
    [[ ${FORTIFY:-ON} == ON ]] || skip+=(--nofortify)
    hardening-check "${skip[@]}" "$file" || fail "hardening-check rejects $file"
    dynamic=$(readelf -dW "$file")
    if grep -Eq '\((RPATH|RUNPATH)\)' <<<"$dynamic"; then
        fail "the program has a library search path: $(grep -E 'R(UN)?PATH' <<<"$dynamic")"
    fi
    sections=$(readelf -SW "$file")
    if grep -qF ' .comment ' <<<"$sections"; then
        fail "the program has a .comment section"
    fi
}

check_icons() {
    local dir=$1 s f signature width height
    for s in "${icon_sizes[@]}"; do
        f=$dir/share/icons/hicolor/${s}x$s/apps/$APP_ID.png
        if [[ ! -f $f ]]; then
            fail "no ${s}x$s icon"
            continue
        fi
        signature=$(od -An -tx1 -N8 "$f" | tr -d ' \n')
        [[ $signature == 89504e470d0a1a0a ]] || { fail "${s}x$s icon is not a PNG"; continue; }
        # The IHDR chunk follows the signature: width and height, 4 bytes each, big-endian.
        read -r width height < <(od -An -tu1 -j16 -N8 "$f" |
            awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
        [[ $width == "$s" && $height == "$s" ]] || fail "${s}x$s icon is ${width}x$height pixels"
    done
}

check_desktop() {
    local dir=$1 f exec_line
    need desktop-file-validate
    f=$dir/share/applications/$APP_ID.desktop
    [[ -f $f ]] || { fail "no $APP_ID.desktop"; return; }
    desktop-file-validate "$f" || fail "desktop-file-validate rejects $APP_ID.desktop"
    [[ $(desktop_value "$f" Type) == Application ]] || fail "Type is not Application"
    [[ $(desktop_value "$f" Name) == Knuffeloor ]] || fail "Name is not Knuffeloor"
    [[ $(desktop_value "$f" 'Comment\[nl\]') == "$description" ]] || fail "Comment[nl] is not the description"
    [[ ";$(desktop_value "$f" Categories)" == *";Game;"* ]] || fail "Categories lacks Game"
    [[ $(desktop_value "$f" Icon) == "$APP_ID" ]] || fail "Icon is not $APP_ID"
    # The full path of the program, so that a PATH without games/ (root's) starts it too.
    exec_line=$(desktop_value "$f" Exec)
    [[ $exec_line == "$dir/$program" ]] || fail "Exec=$exec_line, not $dir/$program"
}

check_metainfo() {
    local dir=$1 f
    need appstreamcli
    f=$dir/share/metainfo/$APP_ID.metainfo.xml
    [[ -f $f ]] || { fail "no $APP_ID.metainfo.xml"; return; }
    # Errors and warnings fail; infos and pedantic hints do not.
    appstreamcli validate --no-net "$f" || fail "appstreamcli rejects the metainfo"
    # The tree check also finds the menu entry that the metainfo launches.
    appstreamcli validate-tree --no-net "$dir" || fail "appstreamcli rejects the installed tree"
    grep -q "<id>$APP_ID</id>" "$f" || fail "id is not $APP_ID"
    grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$f" || fail "launchable is not $APP_ID.desktop"
    grep -Eq "<release version=\"$VERSION\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\"" "$f" ||
        fail "no release $VERSION with a date"
    [[ $(grep -c '<release ' "$f") -eq 1 ]] || fail "more than one release"
    # The Dutch description: one paragraph that holds the program's description.
    tr '\n' ' ' < "$f" | grep -Eq "<p xml:lang=\"nl\">[[:space:]]*${description//./\\.}" ||
        fail "no Dutch paragraph that starts with the description"
    grep -q '<summary xml:lang="nl">' "$f" || fail "no Dutch summary"
    grep -Eq '<image>https?://[^<]+</image>' "$f" || fail "no screenshot image"
    grep -q '<content_rating type="oars-1.1">' "$f" || fail "no OARS content rating"
}

check_launch() {
    local dir=$1 exec_line status=0
    exec_line=$(desktop_value "$dir/share/applications/$APP_ID.desktop" Exec)
    # Start the menu entry's command as a desktop would, with root's PATH, which lacks
    # the games, and see it still running a few seconds later.
    PATH=/usr/sbin:/usr/bin:/sbin:/bin QT_QPA_PLATFORM=offscreen timeout 3 $exec_line || status=$?
    [[ $status -eq 124 ]] || fail "'$exec_line' ended on its own with status $status"
}

# The manual page, as man shows it, holds every line of the program's --help (the
# usage line without its "Gebruik: ") and the --version line, spaces aside.
check_manpage() {
    local dir=$1 page shown line
    need man
    page=$dir/share/man/man6/knuffeloor.6.gz
    [[ -f $page ]] || { fail "no manual page"; return; }
    shown=$(LC_ALL=C MANWIDTH=1000 man -l "$page" | col -bx | tr -s '[:space:]' ' ')
    while IFS= read -r line; do
        line=$(echo "${line#Gebruik: }" | tr -s '[:space:]' ' ' | sed 's/^ //; s/ $//')
        [[ -z $line || $shown == *"$line"* ]] || fail "the manual page lacks '$line'"
    done < <("$dir/$program" --help; "$dir/$program" --version)
}

check_control() {
    local deb arch depends dep name op version installed
    local relation='^([a-z0-9.+-]+)(:[a-z0-9]+)?( \((<<|<=|=|>=|>>) ([^)]+)\))?$'
    need dpkg-deb
    deb=$(the_deb "$1")
    arch=$(dpkg --print-architecture)
    [[ $(basename "$deb") == "knuffeloor_${VERSION}_$arch.deb" ]] || fail "package file is $(basename "$deb")"
    [[ $(dpkg-deb -f "$deb" Package) == knuffeloor ]] || fail "Package is not knuffeloor"
    [[ $(dpkg-deb -f "$deb" Version) == "$VERSION" ]] || fail "Version is not $VERSION"
    [[ $(dpkg-deb -f "$deb" Architecture) == "$arch" ]] || fail "Architecture is not $arch"
    [[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "Section is not games"
    [[ -n $(dpkg-deb -f "$deb" Maintainer) ]] || fail "no Maintainer"
    dpkg-deb -f "$deb" Description | grep -qF "$description" || fail "Description lacks the description"
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    for name in libqt6widgets6 libqt6gui6 libqt6core6 fonts-comic-neue; do
        [[ ", $depends," == *", $name "* || ", $depends," == *", $name,"* ]] || fail "Depends lacks $name"
    done
    # Native Wayland needs Qt's Wayland plugin; without it the program still runs on X.
    [[ $(dpkg-deb -f "$deb" Recommends) == qt6-wayland ]] || fail "Recommends is not qt6-wayland"
    # Every dependency must be one that this machine, which runs the program, satisfies.
    while IFS= read -r dep; do
        [[ $dep =~ $relation ]] ||
            { fail "cannot read dependency '$dep'"; continue; }
        name=${BASH_REMATCH[1]} op=${BASH_REMATCH[4]} version=${BASH_REMATCH[5]}
        installed=$(dpkg-query -W -f='${Version}' "$name" 2>/dev/null) || { fail "$name is not a known package"; continue; }
        [[ -n $installed ]] || { fail "$name is not installed"; continue; }
        if [[ -n $op ]] && ! dpkg --compare-versions "$installed" "$op" "$version"; then
            fail "$name $installed does not satisfy ($op $version)"
        fi
    done < <(echo "$depends" | sed 's/, */\n/g')
}

check_contents() {
    local deb listing exec_line odd
    need dpkg-deb
    deb=$(the_deb "$1")
    listing=$(dpkg-deb -c "$deb")
    diff -u <(expected_files | sed 's|^|usr/|' | LC_ALL=C sort) \
        <(echo "$listing" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | LC_ALL=C sort) ||
        fail "packaged files differ from the expected list"
    # Owned by root, directories and the program 0755, every other file 0644,
    # whatever the umask of the build.
    odd=$(echo "$listing" | awk -v program="./usr/$program" '
        $2 != "root/root" ||
        ($1 ~ /^d/ && $1 != "drwxr-xr-x") ||
        ($1 ~ /^-/ && $1 != ($6 == program ? "-rwxr-xr-x" : "-rw-r--r--"))')
    [[ -z $odd ]] || fail "entries with another owner or mode:"$'\n'"$odd"
    # The menu entry points at where the package puts the program, not at a staging path.
    exec_line=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - "./usr/share/applications/$APP_ID.desktop" |
        sed -n 's/^Exec=//p')
    [[ $exec_line == "/usr/$program" ]] || fail "the packaged menu entry says Exec=$exec_line"
    # Compressed documents carry no name and no time of their own (gzip -n): the
    # header is the magic, deflate, no flags, a time of 0.
    for f in share/doc/knuffeloor/changelog.gz share/man/man6/knuffeloor.6.gz; do
        [[ $(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - "./usr/$f" | od -An -tx1 -N8 | tr -d ' \n') == 1f8b080000000000 ]] ||
            fail "$f is not gzip -n"
    done
}

# The program as the package holds it.
check_packaged_program() {
    local deb unpacked
    deb=$(the_deb "$1")
    unpacked=$(mktemp -d "$1/unpacked.XXXXXX")
    trap 'rm -rf "$unpacked"; trap - RETURN' RETURN
    dpkg-deb -x "$deb" "$unpacked"
    check_program "$unpacked/usr/$program"
}

# lintian, pedantic tags included, fails on any error or warning; the notes it
# prints are for reading. It leaves files in its temporary folder (mldbm-elf-*),
# so it is given one of its own, removed afterwards.
check_lintian() {
    local deb scratch
    need lintian
    deb=$(the_deb "$1")
    scratch=$(mktemp -d "$1/lintian-tmp.XXXXXX")
    trap 'rm -rf "$scratch"; trap - RETURN' RETURN
    TMPDIR=$scratch lintian --allow-root -EIL +pedantic --fail-on error,warning "$deb" ||
        fail "lintian finds errors or warnings"
}

check=$1
shift
case $check in
    stage)
        rm -rf "$2"
        cmake --install "$1" --prefix "$2"
        ;;
    package)
        rm -rf "$2"
        # As make package does: CPack gives the ar members the modes that the umask allows.
        (umask 022 && cpack -G DEB --config "$1/CPackConfig.cmake" -B "$2")
        ;;
    files | icons | desktop | metainfo | launch | manpage | control | contents | lintian)
        "check_$check" "$1"
        ;;
    program)
        # A staged install (DIR/games/...) or the directory of the .deb.
        if [[ -d $1/games ]]; then
            check_program "$1/$program"
        else
            check_packaged_program "$1"
        fi
        ;;
    *)
        echo "unknown check: $check" >&2
        exit 2
        ;;
esac
[[ $failures -eq 0 ]]
