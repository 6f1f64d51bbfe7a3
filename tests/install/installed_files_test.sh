#!/usr/bin/env bash
# Installs the build into a temporary prefix with `cmake --install` and checks
# what a desktop, a software centre, man and bash read from it.
# Usage: installed_files_test.sh BUILD_DIR VERSION DATE
set -euo pipefail
build=$1 version=$2 date=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
share=$root/usr/share bin=$root/usr/bin
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Both programs answer --version without a display: the window's is answered
# before any part of Qt starts.
for program in glyphwise glyphwise-cli; do
    got=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/$program" --version 2>&1) ||
        fail "$program --version exits with $?"
    [[ $got == "$program $version" ]] || fail "$program --version says '$got'"
done

languages=(de fr es it pt_BR ru ja zh_CN ar)
desktop=$share/applications/glyphwise.desktop
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate exits with $?"
[[ -z $report ]] || fail "desktop-file-validate: $report"
for language in "${languages[@]}"; do
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$desktop" || fail "the desktop entry has no $key[$language]"
    done
done

# The AppStream metadata, with the desktop entry and icons it refers to,
# checked with the network checks: every address in it must be reachable
# (so, without a network, there must be none unless one was configured).
report=$(appstreamcli validate-tree --pedantic "$root" 2>&1) || fail "appstreamcli validate-tree exits with $?"
if grep -E '^ *[EWIP]: ' <<<"$report"; then fail "appstreamcli validate-tree --pedantic reports issues"; fi
metainfo=("$share"/metainfo/*.metainfo.xml)
grep -q "<release version=\"$version\" date=\"$date\"/>" "${metainfo[@]}" ||
    fail "no release $version of $date in ${metainfo[*]}"
grep -q "<project_license>LicenseRef-proprietary</project_license>" "${metainfo[@]}" ||
    fail "the metadata names another licence than packaging/copyright: $(grep project_license "${metainfo[@]}")"
for language in "${languages[@]}"; do
    [[ $(grep -c "<summary xml:lang=\"$language\">" "${metainfo[@]}") == 1 ]] || fail "no summary in $language"
    [[ $(grep -c "<p xml:lang=\"$language\">" "${metainfo[@]}") == 3 ]] || fail "the description is not all in $language"
done

# The manual pages render without warnings; glyphwise-cli(1) has every
# operation with its options.
render() { LC_ALL=C.UTF-8 MANWIDTH=200 man --warnings -l "$share/man/man1/$1.1.gz" 2>"$root/warnings" | sed 's/^ *//'; }
for page in glyphwise glyphwise-cli; do
    text=$(render $page) || fail "man $page exits with $?"
    [[ ! -s $root/warnings ]] || fail "man $page warns: $(cat "$root/warnings")"
    grep -qx -- "--version" <<<"$text" || fail "man $page lacks --version"
done
# Each page is dated with the build's date, and tells what it reads from the
# environment and which files it keeps.
for page in glyphwise glyphwise-cli; do
    header=$(zcat "$share/man/man1/$page.1.gz" | head -n 1)
    [[ $header == ".TH "*" 1 \"$date\" "* ]] || fail "man $page is not dated $date: $header"
done
section() { awk -v title="$2" '$0 == title { on = 1; next } /^[A-Z][A-Z ]*$/ { on = 0 } on' <<<"$1"; }
window_page=$(render glyphwise)
environment=$(section "$window_page" ENVIRONMENT)
for variable in XDG_CONFIG_HOME XDG_RUNTIME_DIR TMPDIR LANGUAGE LC_ALL LC_MESSAGES LANG DISPLAY WAYLAND_DISPLAY; do
    grep -qw -- "$variable" <<<"$environment" || fail "man glyphwise: ENVIRONMENT lacks $variable"
done
! grep -qw XDG_STATE_HOME <<<"$window_page" || fail "man glyphwise names XDG_STATE_HOME, which it does not read"
files=$(section "$window_page" FILES)
for file in '$XDG_CONFIG_HOME/glyphwise/config.json' '~/.config/glyphwise/config.json' session.json \
    '$XDG_RUNTIME_DIR/glyphwise/' '${TMPDIR:-/tmp}/glyphwise-UID/'; do
    grep -qF -- "$file" <<<"$files" || fail "man glyphwise: FILES lacks $file"
done
cli_page=$(render glyphwise-cli)
for variable in TMPDIR TERM; do
    grep -qw -- "$variable" <<<"$(section "$cli_page" ENVIRONMENT)" || fail "man glyphwise-cli: ENVIRONMENT lacks $variable"
done
grep -qF -- '$TMPDIR' <<<"$(section "$cli_page" FILES)" || fail "man glyphwise-cli: FILES lacks \$TMPDIR"
operations=0
while IFS=$'\t' read -r _ operation; do
    operations=$((operations + 1))
    grep -qxF -- "$operation" <<<"$cli_page" || fail "man glyphwise-cli lacks the operation '$operation'"
    while IFS=$'\t' read -r attribute _; do
        grep -qF -- "$attribute — " <<<"$cli_page" || fail "man glyphwise-cli lacks the option $attribute"
    done < <("$bin/glyphwise-cli" --list-options "$operation")
done < <("$bin/glyphwise-cli" --list)
((operations == 68)) || fail "glyphwise-cli --list names $operations operations"

# bash-completion loads a command's completion from a file named after it.
completion=$share/bash-completion/completions/glyphwise-cli
bash -c 'source /usr/share/bash-completion/bash_completion && source "$1" && complete -p glyphwise-cli' _ "$completion" \
    >/dev/null || fail "$completion does not set up completion for glyphwise-cli"

if ((failures > 0)); then
    echo "$failures checks of the installed files failed"
    exit 1
fi
echo "installed files are in order"
