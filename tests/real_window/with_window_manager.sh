#!/bin/sh
# Runs a front-end test ($@) in real windows under the openbox window manager, on an X server of
# its own: the windows get frames and title bars and are placed as on a player's desktop.
# Skipped (77) where openbox is not installed.
set -eu
command -v openbox >/dev/null || { echo "skipped: openbox is not installed (make deps installs it)"; exit 77; }
exec xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
  ready=$(mktemp -u)
  openbox --startup "touch $ready" 2>/dev/null & wm=$!
  tries=0
  until [ -e "$ready" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || { echo "with_window_manager: openbox did not start within 20 s" >&2; kill $wm; exit 1; }
    sleep 0.2
  done
  rm -f "$ready"
  status=0
  QT_QPA_PLATFORM=xcb "$@" || status=$?
  kill $wm
  exit $status' with_window_manager "$@"
