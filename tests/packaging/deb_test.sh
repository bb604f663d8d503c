#!/bin/sh
# Builds the .deb, unpacks it into a temporary root and checks that everything the desktop
# entry names is where it says, and that the package depends on Qt 6 and the IPA fonts.
set -eu
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null
deb=$(ls "$work"/out/*.deb)
dpkg -x "$deb" "$work/root"
root="$work/root"
fail() { echo "deb: $*" >&2; exit 1; }

entry="$root/usr/share/applications/org.talveron.Talveron.desktop"
[ -f "$entry" ] || fail "no desktop entry"
exec_name=$(sed -n 's/^Exec=//p' "$entry")
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[ -x "$root/usr/bin/$exec_name" ] || fail "Exec=$exec_name is not in /usr/bin"
[ -x "$root/usr/bin/talveron" ] || fail "no /usr/bin/talveron"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon_name.svg" ] || fail "no scalable icon"
[ -f "$root/usr/share/icons/hicolor/48x48/apps/$icon_name.png" ] || fail "no 48x48 icon"
file "$root/usr/share/icons/hicolor/48x48/apps/$icon_name.png" | grep -q '48 x 48' ||
  fail "the 48x48 icon has another size"
[ -f "$root/usr/share/metainfo/$icon_name.metainfo.xml" ] || fail "no metainfo"
grep -q "<launchable type=\"desktop-id\">$icon_name.desktop</launchable>" \
  "$root/usr/share/metainfo/$icon_name.metainfo.xml" || fail "metainfo names another id"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6svg6 fonts-ipafont-gothic fonts-ipafont-mincho; do
  echo "$depends" | grep -q "$package" || fail "Depends lacks $package: $depends"
done
echo "deb: ok ($(basename "$deb"))"
