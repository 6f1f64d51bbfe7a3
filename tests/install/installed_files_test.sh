#!/usr/bin/env bash
# Installs the build into a temporary prefix with `cmake --install` and checks
# what a desktop, a software centre, man and bash read from it.
# Usage: installed_files_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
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

desktop=$share/applications/glyphwise.desktop
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate exits with $?"
[[ -z $report ]] || fail "desktop-file-validate: $report"

# The AppStream metadata, with the desktop entry and icons it refers to;
# offline, so the screenshots' addresses are checked for their form only.
report=$(appstreamcli validate-tree --pedantic --no-net "$root" 2>&1) || fail "appstreamcli validate-tree exits with $?"
if grep -E '^ *[EWIP]: ' <<<"$report"; then fail "appstreamcli validate-tree --pedantic reports issues"; fi
metainfo=("$share"/metainfo/*.metainfo.xml)
grep -q "<release version=\"$version\" date=" "${metainfo[@]}" || fail "no release $version in ${metainfo[*]}"

# The manual pages render without warnings; glyphwise-cli(1) has every
# operation with its options.
render() { LC_ALL=C.UTF-8 MANWIDTH=200 man --warnings -l "$share/man/man1/$1.1.gz" 2>"$root/warnings" | sed 's/^ *//'; }
for page in glyphwise glyphwise-cli; do
    text=$(render $page) || fail "man $page exits with $?"
    [[ ! -s $root/warnings ]] || fail "man $page warns: $(cat "$root/warnings")"
    grep -qx -- "--version" <<<"$text" || fail "man $page lacks --version"
done
cli_page=$(render glyphwise-cli)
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
