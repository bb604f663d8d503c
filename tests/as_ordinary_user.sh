#!/bin/sh
# Runs a test program as an ordinary user, for the cases that need one (read-only files and
# folders, which root writes anyway). Under root it drops to nobody (65534, no groups) with
# setpriv, with HOME and TMPDIR in a new folder that user owns; the program is copied there when
# that user cannot reach it where it was built. Where it cannot drop, it says why and runs the
# program as it is, whose cases that need an ordinary user then report Skipped.
# Usage: as_ordinary_user.sh PROGRAM [ARGUMENT...]
set -eu
program=$1
shift
[ "$(id -u)" = 0 ] || exec "$program" "$@"
if ! command -v setpriv >/dev/null; then
  echo "as_ordinary_user.sh: setpriv (util-linux) is not installed: running as root"
  exec "$program" "$@"
fi
drop="setpriv --reuid=65534 --regid=65534 --clear-groups"
home=$(mktemp -d)
mkdir "$home/runtime"
chown -R 65534:65534 "$home"
chmod 700 "$home/runtime"
if ! $drop test -w "$home" 2>/dev/null; then
  rm -rf "$home"
  echo "as_ordinary_user.sh: user 65534 cannot write into $(dirname "$home"): running as root"
  exec "$program" "$@"
fi
trap 'rm -rf "$home"' EXIT
if ! $drop test -x "$program" 2>/dev/null; then
  cp "$program" "$home/"
  program=$home/$(basename "$program")
  chown 65534:65534 "$program"
fi
status=0
HOME=$home TMPDIR=$home XDG_RUNTIME_DIR=$home/runtime $drop "$program" "$@" || status=$?
exit $status
