#!/bin/sh
# lintian, pedantic, on the package and its .changes: every tag it reports, down to the
# pedantic ones, is either fixed or overridden with its reason in debian/*.lintian-overrides.
set -eu
command -v lintian >/dev/null || { echo "skipped: lintian is not installed (make deps installs it)"; exit 77; }
. "$(dirname "$0")/package.sh"
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$changes"
echo "lintian: clean"
