#!/bin/sh
# The game started in a directory that has been removed keeps running: its title window is
# shown, and the game is still there then (it is stopped here). Run on an X server (xvfb-run).
# Usage: starts_in_removed_directory.sh GAME
set -eu
gone=$(mktemp -d)
cd "$gone"
rmdir "$gone"
QT_QPA_PLATFORM=xcb "$1" &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT
deadline=$(($(date +%s) + 30))
until xdotool search --onlyvisible --name '^TALVERON$' >/dev/null 2>&1; do
  if ! kill -0 $game 2>/dev/null; then
    status=0
    wait $game || status=$?
    echo "the game ended (status $status) before its title was shown" >&2
    exit 1
  fi
  [ "$(date +%s)" -lt "$deadline" ] || { echo "no title window within 30 s" >&2; exit 1; }
  sleep 0.1
done
kill -0 $game 2>/dev/null || { echo "the game ended as its title was shown" >&2; exit 1; }
echo "the title was shown in a removed directory, and the game runs"
