#!/bin/sh
# Builds the package as `make package` does, for the tests on it; skipped where Debian's
# package tools are not installed.
set -eu
for tool in dpkg-buildpackage dh; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (make deps installs it)"; exit 77; }
done
exec "$(dirname "$0")/../../packaging/build-deb.sh" "$1"
