#!/usr/bin/env bash
# Builds the Debian package with CPack, checks it with lintian, unpacks it
# into a temporary root with dpkg -x and runs the programs found there.
# Usage: debian_package_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || {
    cat "$work/cpack.log"
    exit 1
}
deb=$work/glyphwise_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || {
    echo "FAIL: no $(basename "$deb") in: $(ls "$work")"
    exit 1
}
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Run-time dependencies computed from the binaries; no maintainer scripts.
depends=$(dpkg-deb --field "$deb" Depends)
for library in libc6 libqt6widgets6 libqt6dbus6 qt6-wayland libicu libpcre2-8; do
    [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
dpkg-deb --control "$deb" "$work/control"
for script in preinst postinst prerm postrm config; do
    [[ ! -e $work/control/$script ]] || fail "the package has a $script script"
done

# Everything `cmake --install` installs, and nothing else.
DESTDIR=$work/installed cmake --install "$build" --prefix /usr >/dev/null
dpkg -x "$deb" "$work/root"
diff <(cd "$work/installed" && find . -not -type d | sort) <(cd "$work/root" && find . -not -type d | sort) ||
    fail "the package's files differ from those cmake --install installs"

# lintian's hardening tags are of the informational kind (-I) or warnings;
# none may show, nor any error.
lintian -I --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || fail "lintian finds errors"
cat "$work/lintian.log"
if grep -E ' hardening-' "$work/lintian.log"; then fail "lintian finds binaries built without hardening"; fi

# Control-flow protection can't be had on Debian 12, whose C start files
# lack its marks.
bin=$work/root/usr/bin
for program in glyphwise glyphwise-cli; do
    hardening-check --nocfprotection "$bin/$program" >"$work/hardening.log" 2>&1 || {
        cat "$work/hardening.log"
        fail "hardening-check finds $program lacking a protection"
    }
done

# No copy of a library inside a binary (Debian Policy 4.13): the filter
# links the system's ICU and C++ library, as the window does.
for program in glyphwise glyphwise-cli; do
    needed=$(readelf --dynamic "$bin/$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | tr '\n' ' ')
    for library in libicuuc.so libstdc++.so; do
        [[ $needed == *"$library"* ]] || fail "$program does not link $library shared: $needed"
    done
done
for program in glyphwise glyphwise-cli; do
    got=$(env -u DISPLAY -u WAYLAND_DISPLAY "$bin/$program" --version) || fail "$program --version exits with $?"
    [[ $got == "$program $version" ]] || fail "$program --version says '$got'"
done
got=$(printf 'b\na\nc' | "$bin/glyphwise-cli" 'Sort Lines' 2>/dev/null) || fail "glyphwise-cli 'Sort Lines' exits with $?"
[[ $got == $'a\nb\nc' ]] || fail "glyphwise-cli 'Sort Lines' gives '$got'"

if ((failures > 0)); then
    echo "$failures checks of the package failed"
    exit 1
fi
echo "$(basename "$deb") is in order"
