#!/bin/sh
# The package's AppStream metainfo is valid and names the desktop entry the package installs.
set -eu
command -v appstreamcli >/dev/null || { echo "skipped: appstreamcli is not installed (make deps installs it)"; exit 77; }
. "$(dirname "$0")/package.sh"
metainfo="$root/usr/share/metainfo/org.talveron.Talveron.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo"
grep -q '<launchable type="desktop-id">org.talveron.Talveron.desktop</launchable>' "$metainfo" ||
  fail "the metainfo names another desktop entry"
[ -f "$root/usr/share/applications/org.talveron.Talveron.desktop" ] || fail "no desktop entry"
echo "metainfo: ok"
