#!/bin/sh
# Runs a command as a blind player's desktop would: on a private X server and D-Bus session, with
# the accessibility bus and the Orca screen reader running. Orca speaks through a stand-in speech
# server (recorded_speech.py) that writes every utterance to $TALVERON_SPEECH_LOG. Where any of
# them is missing or Orca does not start, says why and exits 77 (skipped). With TALVERON_ORCA_DEBUG
# set to a file name, Orca writes its debug output there.
set -u
here=$(cd "$(dirname "$0")" && pwd)
skip() {
  echo "SKIPPED: $*" >&2
  exit 77
}
bus_launcher=/usr/libexec/at-spi-bus-launcher
for tool in orca dbus-run-session xvfb-run xdotool "$bus_launcher"; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"

if [ -z "${TALVERON_SCREEN_READER_SESSION:-}" ]; then
  export TALVERON_SCREEN_READER_SESSION=1
  exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
pids=""
finish() {
  # Orca refuses to start while another Orca of the same user runs, even in another session: the
  # next run must find this one gone.
  if [ -n "$pids" ]; then
    kill $pids 2>/dev/null
    tries=0
    while kill -0 $pids 2>/dev/null && [ "$tries" -lt 50 ]; do
      tries=$((tries + 1))
      sleep 0.1
    done
    kill -9 $pids 2>/dev/null
    wait $pids 2>/dev/null
  fi
  [ -n "${TALVERON_KEEP_SCREEN_READER_LOGS:-}" ] && echo "logs kept in $work" >&2 && return
  rm -rf "$work"
}
trap finish EXIT
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/orca"
chmod 700 "$XDG_RUNTIME_DIR"
export TALVERON_SPEECH_LOG="$work/speech.log"
: >"$TALVERON_SPEECH_LOG"
export PYTHONPATH="$here"
cat >"$work/orca/user-settings.conf" <<'SETTINGS'
{"general": {"speechServerFactory": "recorded_speech", "speechServerInfo": null,
             "enableBraille": false},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {},
                          "keybindings": {}}},
 "pronunciations": {}, "keybindings": {}}
SETTINGS

"$bus_launcher" --launch-immediately >"$work/bus.log" 2>&1 &
pids="$!"
orca -u "$work/orca" ${TALVERON_ORCA_DEBUG:+--debug-file "$TALVERON_ORCA_DEBUG"} >"$work/orca.log" 2>&1 &
orca_pid=$!
pids="$pids $orca_pid"
# Orca says so once it listens.
tries=0
until grep -q "Screen reader on" "$TALVERON_SPEECH_LOG"; do
  tries=$((tries + 1))
  if ! kill -0 "$orca_pid" 2>/dev/null; then
    tail -n 20 "$work/orca.log" >&2
    skip "Orca stopped before it started listening"
  fi
  if [ "$tries" -gt 150 ]; then
    tail -n 20 "$work/orca.log" >&2
    skip "Orca did not start within 30 seconds"
  fi
  sleep 0.2
done

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
"$@"
status=$?
[ "$status" = 0 ] || { echo "--- what Orca said:" >&2; cat "$TALVERON_SPEECH_LOG" >&2; }
exit "$status"
