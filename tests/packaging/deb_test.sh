#!/bin/sh
# What the package holds and needs beyond what lintian checks: the programs in /usr/games, the
# icon at every size of the theme, the manual pages, the Depends that the game needs at run
# time, no RUNPATH (lintian lets one relative to $ORIGIN pass), and the debug symbols of the
# game in the -dbgsym package.
set -eu
command -v dpkg-deb >/dev/null || { echo "skipped: dpkg-deb is not installed"; exit 77; }
. "$(dirname "$0")/package.sh"
id=org.talveron.Talveron

for program in talveron talveron-launcher; do
  [ -x "$root/usr/games/$program" ] || fail "no /usr/games/$program"
done
[ ! -e "$root/usr/bin" ] || fail "programs in /usr/bin: $(ls "$root/usr/bin")"
for size in 16 32 48 64 128 256; do
  icon="$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png"
  [ -f "$icon" ] || fail "no ${size}x$size icon"
  file "$icon" | grep -q ": PNG image data, $size x $size," || fail "$(file "$icon")"
done
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
for page in talveron talveron-launcher; do
  [ -e "$root/usr/share/man/man6/$page.6.gz" ] || fail "no manual page $page(6)"
done

depends=$(dpkg-deb -f "$deb" Depends)
for package in libc6 libqt6widgets6 libqt6svg6 fonts-ipafont-gothic \
  fonts-ipafont-mincho; do
  echo "$depends" | grep -Eq "(^|, )$package( |,|$)" || fail "Depends lacks $package: $depends"
done

! readelf -d "$root/usr/games/talveron" | grep -E 'RUNPATH|RPATH' || fail "the game has a RUNPATH"
dbgsym=$(ls "$out"/talveron-dbgsym_*.*deb)
build_id=$(readelf -n "$root/usr/games/talveron" | sed -n 's/.*Build ID: //p')
[ -n "$build_id" ] || fail "the game has no build id"
dpkg-deb -c "$dbgsym" | grep -q "/usr/lib/debug/.build-id/$(echo "$build_id" | cut -c1-2)/$(echo "$build_id" | cut -c3-).debug" ||
  fail "the -dbgsym package has no symbols for the game"
echo "deb: ok ($(basename "$deb"))"
