#!/bin/sh
# The package's AppStream metainfo is valid, names the desktop entry the package installs, and
# shows pictures of docs/screens (published under the same names).
set -eu
command -v appstreamcli >/dev/null || { echo "skipped: appstreamcli is not installed (make deps installs it)"; exit 77; }
. "$(dirname "$0")/package.sh"
metainfo="$root/usr/share/metainfo/org.talveron.Talveron.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo"
grep -q '<launchable type="desktop-id">org.talveron.Talveron.desktop</launchable>' "$metainfo" ||
  fail "the metainfo names another desktop entry"
[ -f "$root/usr/share/applications/org.talveron.Talveron.desktop" ] || fail "no desktop entry"
screens="$(dirname "$0")/../../docs/screens"
images=$(sed -n 's|.*<image[^>]*>\(.*\)</image>.*|\1|p' "$metainfo")
[ -n "$images" ] || fail "no screenshots"
for image in $images; do
  [ -f "$screens/$(basename "$image")" ] || fail "the screenshot $image is not in docs/screens"
done
echo "metainfo: ok"
