#!/bin/sh
# Builds the package as `make package` does, for the tests on it; skipped where Debian's
# package tools are not installed. The run that calls it has just built and tested the same
# sources: the package build makes only what it ships and runs no tests again (nocheck).
set -eu
for tool in dpkg-buildpackage dh; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (make deps installs it)"; exit 77; }
done
DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" exec "$(dirname "$0")/../../packaging/build-deb.sh" "$1"
