#!/bin/sh
# The menu launcher runs the game in the player's data directory, creating it first.
set -eu
launcher="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cp "$launcher" "$work/bin/talveron-launcher"
printf '#!/bin/sh\npwd > "%s/ran-in"\n' "$work" > "$work/bin/talveron"
chmod +x "$work/bin/talveron" "$work/bin/talveron-launcher"
XDG_DATA_HOME="$work/data" "$work/bin/talveron-launcher"
[ "$(cat "$work/ran-in")" = "$work/data/talveron" ] || {
  echo "launcher: ran in $(cat "$work/ran-in"), expected $work/data/talveron" >&2
  exit 1
}
HOME="$work/home" XDG_DATA_HOME= "$work/bin/talveron-launcher"
[ "$(cat "$work/ran-in")" = "$work/home/.local/share/talveron" ] || {
  echo "launcher: without XDG_DATA_HOME ran in $(cat "$work/ran-in")" >&2
  exit 1
}
echo "launcher: ok"
