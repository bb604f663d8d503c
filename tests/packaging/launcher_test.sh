#!/bin/sh
# The menu launcher runs the game in the player's data directory, creating it first; a relative
# or empty XDG_DATA_HOME is ignored.
set -eu
launcher="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/elsewhere"
cp "$launcher" "$work/bin/talveron-launcher"
printf '#!/bin/sh\npwd > "%s/ran-in"\n' "$work" > "$work/bin/talveron"
chmod +x "$work/bin/talveron" "$work/bin/talveron-launcher"

# XDG_DATA_HOME ("-" for empty), then the directory the game is expected to run in.
while read -r data expected; do
  [ "$data" != - ] || data=
  rm -f "$work/ran-in"
  (cd "$work/elsewhere" && HOME="$work/home" XDG_DATA_HOME="$data" "$work/bin/talveron-launcher")
  ran_in=$(cat "$work/ran-in")
  [ "$ran_in" = "$expected" ] || {
    echo "launcher: with XDG_DATA_HOME='$data' ran in $ran_in, expected $expected" >&2
    exit 1
  }
done <<CASES
$work/data $work/data/talveron
- $work/home/.local/share/talveron
relative/data $work/home/.local/share/talveron
CASES
[ ! -e "$work/elsewhere/relative" ] || { echo "launcher: created a relative data directory" >&2; exit 1; }
echo "launcher: ok"
