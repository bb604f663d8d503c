#!/bin/sh
# The package's desktop entry is valid and starts the launcher by its installed path.
set -eu
command -v desktop-file-validate >/dev/null || { echo "skipped: desktop-file-validate is not installed (make deps installs it)"; exit 77; }
. "$(dirname "$0")/package.sh"
entry="$root/usr/share/applications/org.talveron.Talveron.desktop"
desktop-file-validate "$entry"
exec_path=$(sed -n 's/^Exec=//p' "$entry")
[ "$exec_path" = /usr/games/talveron-launcher ] || fail "Exec=$exec_path"
[ -x "$root$exec_path" ] || fail "the package has no $exec_path"
echo "desktop entry: ok"
