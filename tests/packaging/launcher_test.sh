#!/bin/sh
# The menu launcher runs the game in the player's data directory, creating it first; a relative
# or empty XDG_DATA_HOME is ignored, a missing HOME is taken from the system, and a directory that
# cannot be made is handed to the game, which says so in a box.
set -eu
launcher="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/elsewhere" "$work/tools"
cp "$launcher" "$work/bin/talveron-launcher"
printf '#!/bin/sh\npwd > "%s/ran-in"\necho "$*" > "%s/args"\n' "$work" "$work" > "$work/bin/talveron"
# The system's account record for the player, as getent gives it.
printf '#!/bin/sh\necho "player:x:1000:1000::%s/passwd-home:/bin/sh"\n' "$work" > "$work/tools/getent"
chmod +x "$work/bin/talveron" "$work/bin/talveron-launcher" "$work/tools/getent"
: > "$work/a-file"

# HOME ("-" for unset), XDG_DATA_HOME ("-" for empty), then where the game is expected to run
# and with which arguments ("-" for none).
while read -r home data expected args; do
  [ "$data" != - ] || data=
  [ "$args" != - ] || args=
  rm -f "$work/ran-in" "$work/args"
  if [ "$home" = - ]; then
    (cd "$work/elsewhere" && env -u HOME PATH="$work/tools:$PATH" XDG_DATA_HOME="$data" \
      "$work/bin/talveron-launcher" 2>/dev/null)
  else
    (cd "$work/elsewhere" && HOME="$home" XDG_DATA_HOME="$data" "$work/bin/talveron-launcher" \
      2>/dev/null)
  fi
  ran_in=$(cat "$work/ran-in")
  ran_with=$(cat "$work/args")
  [ "$ran_in" = "$expected" ] && [ "$ran_with" = "$args" ] || {
    echo "launcher: HOME='$home' XDG_DATA_HOME='$data' ran in $ran_in with '$ran_with'," \
      "expected $expected with '$args'" >&2
    exit 1
  }
done <<CASES
$work/home $work/data $work/data/talveron -
$work/home - $work/home/.local/share/talveron -
$work/home relative/data $work/home/.local/share/talveron -
- - $work/passwd-home/.local/share/talveron -
- $work/data $work/data/talveron -
$work/home $work/a-file $work/elsewhere --no-save-folder $work/a-file/talveron
CASES
[ ! -e "$work/elsewhere/relative" ] || { echo "launcher: created a relative data directory" >&2; exit 1; }
echo "launcher: ok"
