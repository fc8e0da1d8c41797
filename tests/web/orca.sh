#!/usr/bin/env bash
# The web page heard through Orca in Chromium, as a player who uses only the
# keyboard hears it: each new line of the pet, announced by the page's polite
# live region, a line equal to the one before included, the buttons up to
# Status as the Tab key reaches them, and the status window as it opens. The
# site is served by web/serve.py with its real headers; Chromium shows it as an app window on a
# private X server and session (tests/orca/session.sh), with its renderer's
# accessibility on, as a screen reader's user has it. Orca and Chromium run as
# an unprivileged user (nobody), since Orca does not follow Chromium run as root.
#
# The page's timer keeps its own 20 s: the feeding is kept clear of a tick.
#
# Usage: tests/web/orca.sh SITE FOLDER   (Orca's debug file and the logs stay in FOLDER)
# Exits 77 (skipped) when another Orca runs for this user: Orca allows one.
set -euo pipefail

here=$(dirname "$(realpath "$0")")
source "$here/../orca/session.sh"
orca_alone "$@"

user=nobody

inside=false
if orca_inside "$@"; then
    inside=true
    shift
    url=$1
    work=$2
    log=$work/orca-debug.txt
else
    site=$(realpath "$1")
    work=$2
    [[ -f $site/index.html ]] || fail "no site in $site (make web builds it)"
fi

eten=("MMMMMMMM, das lekker!" "Smak, smak, smak...... BUUUUUUUUUUURRP!!!" "Dat smaakt naar meer!")
etenGuard="Ik krijg onderhand kotsnijgingen!"

# until_said TEXT...: waits (at most 60 s) until Orca has said each TEXT, in
# any order, and then until it has been quiet for a second and a half; takes
# everything said until then as heard, and the time (ms) when it saw the first
# TEXT in `said_at`. What a page's loading brings (its title, its
# landmarks, the mode) comes in an order of its own.
until_said() {
    local all i left=("$@") first=$1 deadline=$((SECONDS + 60)) quiet=0
    while ((${#left[@]} > 0 || quiet < 15)); do
        ((SECONDS < deadline)) || fail "$step: Orca did not say: $(printf "'%s' " "${left[@]}")"
        mapfile -t all < <(spoken)
        if ((${#all[@]} > heard)); then
            quiet=0
            for ((i = heard; i < ${#all[@]}; i++)); do
                echo "orca: $step: '${all[i]}'"
                local rest=() text
                for text in "${left[@]}"; do
                    [[ $text == "${all[i]}" ]] || rest+=("$text")
                done
                [[ ${all[i]} == "$first" ]] && said_at=$(milliseconds)
                left=("${rest[@]}")
            done
            heard=${#all[@]}
        else
            quiet=$((quiet + 1))
        fi
        sleep 0.1
    done
}

session() {
    orca_start

    # A profile of its own, which offers no translation of the Dutch page.
    mkdir -p "$work/profile/Default"
    echo '{"translate": {"enabled": false}}' >"$work/profile/Default/Preferences"
    chromium --force-renderer-accessibility --user-data-dir="$work/profile" --no-first-run \
        --no-default-browser-check --password-store=basic --disable-background-networking \
        --disable-component-update --disable-gpu --window-position=0,0 --window-size=480,440 \
        --app="$url" >"$work/chromium.log" 2>&1 &
    local window
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Knuffeloor - ' | head -n 1) ||
        fail "no window titled 'Knuffeloor - ...' appeared in 60 s"
    # There is no window manager to give the new window the focus.
    xdotool windowfocus "$window"

    # The page gives the question box the focus once its module runs, and
    # starts its timer just before; the time counts from when Orca said so.
    step=start
    local loaded said_at
    until_said "Type een vraag: entry."
    loaded=$said_at

    # Two meals fill the pet; the two after them are refused with one line,
    # twice, which must be heard twice. A tick would make it hungry again, so
    # the feeding starts well clear of one: it takes a few seconds, three or
    # four times that on a busy machine.
    local phase=$((($(milliseconds) - loaded) % 20000))
    if ((phase > 8000)); then
        sleep $(((21000 - phase) / 1000 + 1))
    fi
    step=Tab
    key Tab
    said 2
    expect 0 "Eten push button."
    expect 1 "Browse mode"

    local i
    for i in 1 2; do
        step="meal $i"
        key space
        said 1
        expect 0 "${eten[@]}"
    done
    for i in 1 2; do
        step="refused meal $i"
        key space
        said 1
        expect 0 "$etenGuard"
    done

    step="to Status"
    buttons_heard Tab Straf Aaien Wassen Status

    # The status window as it opens: its title and role, each number with its
    # row and legend (the numbers themselves are the page tests' concern), and
    # the focus on OK; Enter closes it, and the focus is back on Status.
    step="status window"
    key space
    said 2
    local n='[0-9-]+' window
    window="^Status\.\.\. dialog Vrolijkheid: $n\. Hoe hoger het getal, hoe vrolijker\. Honger: $n\. Hoe lager het getal, hoe meer honger\. Schoon: $n\. Hoe hoger het getal, hoe schoner\.$"
    [[ ${got[0]} =~ $window ]] ||
        fail "$step: Orca said '${got[0]}', not the window with its three rows"
    expect 1 "OK push button."
    step="status window closed"
    key Return
    said 1
    expect 0 "Status push button."
}

if $inside; then
    session
    exit
fi

# as_user COMMAND...: the command as that user.
as_user() {
    setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups "$@"
}

# The session runs this script and writes its work folder as that user. A
# checkout in a folder that only root may enter (mktemp -d) is out of its
# reach: there the session plays from a copy of this script and session.sh in
# a folder of its own, and its work folder comes back to WORK when it ends.
staged=
if (($(id -u) == 0)) && ! as_user test -r "$0" -a -x "$(dirname "$work")"; then
    staged=$(mktemp -d "${TMPDIR:-/tmp}/knuffeloor-web-orca.XXXXXX")
    mkdir -p "$staged/tests/web" "$staged/tests/orca"
    cp "$0" "$staged/tests/web/orca.sh"
    cp "$here/../orca/session.sh" "$staged/tests/orca/session.sh"
    chmod -R a+rX "$staged"
    orca_script=$staged/tests/web/orca.sh
    asked_work=$work
    work=$staged/work
    as_user test -r "$orca_script" -a -x "$staged" || fail "$user cannot reach $staged either"
fi

orca_setup "$work"
if [[ -n $staged ]]; then
    # (After the cleanup, when nothing writes there any more.)
    bring_back() {
        orca_cleanup
        rm -rf "$asked_work"
        mkdir -p "$(dirname "$asked_work")"
        cp -a "$work" "$asked_work" && rm -rf "$staged"
    }
    trap bring_back EXIT
fi
# The site on a free port of this machine, with the headers a server sends.
: >"$work/serve.log"
"$here/../../web/serve.py" --port 0 "$site" >"$work/serve.log" 2>&1 9>&- &
url=
for _ in $(seq 100); do
    url=$(sed -n 's/^serving //p' "$work/serve.log")
    [[ -n $url ]] && break
    sleep 0.1
done
[[ -n $url ]] || fail "web/serve.py did not start: $(cat "$work/serve.log")"

wrapper=()
if (($(id -u) == 0)); then
    mkdir -p "$work/home"
    chown -R "$user:" "$work" "$XDG_RUNTIME_DIR"
    wrapper=(setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups
        env HOME="$work/home" USER="$user" LOGNAME="$user")
fi
orca_session "${wrapper[@]}" -- "$url" "$work"
orca_finish
