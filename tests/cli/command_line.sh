#!/usr/bin/env bash
# The real program's command line, case by case. Every case runs without a
# display unless it names a platform: --help and --version need none, and a
# start with none must end in one line and status 1, not in an abort. A wrong
# argument is whatever Qt leaves over once it has started, so those cases name
# the offscreen platform, which needs no display either.
# Usage: command_line.sh PROGRAM USAGE_FILE FOLDER   (outputs are left in FOLDER)
set -uo pipefail

program=$1
usage_file=$2
out=$3
rm -rf "$out"
mkdir -p "$out/runtime"
chmod 700 "$out/runtime"

failures=0
fail() {
    echo "command_line: $case_name: $*" >&2
    failures=$((failures + 1))
}

# No display of any kind, and a runtime folder of our own with no compositor
# in it; the platform Qt would choose by itself.
bare_env=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE
    -u QT_QPA_PLATFORMTHEME XDG_RUNTIME_DIR="$out/runtime")

# run NAME [VAR=VALUE...] -- ARGUMENTS...: runs the program for at most
# $seconds s (default 30: a case that ends by itself takes a fraction of a
# second, and a busy machine must not stop it early), with stdout, stderr and
# the status in $out/NAME.{out,err,status}.
run() {
    case_name=$1
    shift
    local vars=()
    while [[ $1 != -- ]]; do
        vars+=("$1")
        shift
    done
    shift
    "${bare_env[@]}" "${vars[@]}" timeout -k 2 "${seconds:-30}" "$program" "$@" \
        >"$out/$case_name.out" 2>"$out/$case_name.err"
    status=$?
    echo "$status" >"$out/$case_name.status"
}

expect_status() { [[ $status == "$1" ]] || fail "status $status, not $1; stderr: $(head -c 400 "$out/$case_name.err")"; }
expect_stdout_file() { cmp -s "$out/$case_name.out" "$1" || fail "stdout differs from $1: $(head -c 400 "$out/$case_name.out")"; }
expect_stdout() { [[ $(cat "$out/$case_name.out") == "$1" ]] || fail "stdout '$(head -c 400 "$out/$case_name.out")', not '$1'"; }
expect_empty() { [[ ! -s $out/$case_name.$1 ]] || fail "std$1 not empty: $(head -c 400 "$out/$case_name.$1")"; }
# One line on stderr that matches the pattern.
expect_one_line() {
    local lines
    lines=$(wc -l <"$out/$case_name.err")
    [[ $lines == 1 ]] || fail "$lines lines on stderr, not one: $(head -c 600 "$out/$case_name.err")"
    grep -Eq "$1" "$out/$case_name.err" || fail "stderr '$(head -n 1 "$out/$case_name.err")' does not match '$1'"
}
# An error line, then the usage.
expect_error_and_usage() {
    head -n 1 "$out/$case_name.err" | grep -Eq "^knuffeloor: $1\$" ||
        fail "first line '$(head -n 1 "$out/$case_name.err")' is not 'knuffeloor: $1'"
    tail -n +2 "$out/$case_name.err" | cmp -s - "$usage_file" || fail "the usage does not follow the error"
}

# The version and the usage, without a display, by either name of the option,
# wherever they stand: also after Qt's options, before a wrong argument, and
# where Qt would have taken it for an option's value.
for option in --version -v; do
    run "version$option" -- "$option"
    expect_status 0; expect_stdout "Knuffeloor 1.00"; expect_empty err
done
for option in --help -h; do
    run "help$option" -- "$option"
    expect_status 0; expect_stdout_file "$usage_file"; expect_empty err
done
run version-after-qt-options -- -platform offscreen --style Fusion -reverse --version --bogus
expect_status 0; expect_stdout "Knuffeloor 1.00"
run help-before-wrong-argument -- vogel --help
expect_status 0; expect_stdout_file "$usage_file"; expect_empty err
run help-as-qt-value -- -qwindowtitle --help -platform nosuch
expect_status 0; expect_stdout_file "$usage_file"; expect_empty err

# A wrong argument: one line that names it, the usage, status 2; what Qt takes,
# with its value, is not wrong, in either spelling.
run unknown-option -- -platform offscreen --bogus
expect_status 2; expect_empty out; expect_error_and_usage "onbekende optie '--bogus'"
run unknown-after-qt-options -- -platform offscreen -style Fusion --reverse -qwindowtitle vogel -x
expect_status 2; expect_error_and_usage "onbekende optie '-x'"
run operand -- -platform offscreen vogel
expect_status 2; expect_error_and_usage "onverwacht argument 'vogel'"
run missing-platform -- -platform nosuch
expect_status 1; expect_one_line "^knuffeloor: het Qt-platform nosuch ontbreekt$"

# No display to reach: one line, status 1, no abort and no core dump, whether
# Qt picks its platform itself, is told Wayland, or tries Wayland first.
run no-display --
expect_status 1; expect_empty out; expect_one_line "^knuffeloor: geen beeldscherm te bereiken"
run no-wayland-compositor QT_QPA_PLATFORM=wayland --
expect_status 1; expect_one_line "^knuffeloor: geen beeldscherm te bereiken \\(wayland\\)"
run no-display-wayland-session XDG_SESSION_TYPE=wayland --
expect_status 1; expect_one_line "^knuffeloor: geen beeldscherm te bereiken"

# Qt's own options keep working: with -platform the program starts and stays
# up until it is stopped after 5 s (timeout's 124), and Qt has read -style,
# whose unknown name it reports; the messages held back at start-up come out.
seconds=5 run qt-options -- -platform offscreen -style nosuchstyle
expect_status 124
grep -q "invalid style override 'nosuchstyle'" "$out/$case_name.err" ||
    fail "Qt did not read -style: $(head -c 400 "$out/$case_name.err")"

if ((failures > 0)); then
    echo "command_line: $failures failures" >&2
    exit 1
fi
echo "command_line: all cases passed"
