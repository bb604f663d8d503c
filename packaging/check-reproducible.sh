#!/bin/sh
# Builds the package of this checkout twice, in two directories of different depth and at two
# different times, and checks that the packages are the same byte for byte:
#   packaging/check-reproducible.sh WORK_DIR
set -eu
work=$1
here=$(dirname "$0")
rm -rf "$work"
"$here/build-deb.sh" "$work/first"
"$here/build-deb.sh" "$work/second/build"
status=0
for deb in "$work"/first/*.deb; do
  name=$(basename "$deb")
  if cmp -s "$deb" "$work/second/build/$name"; then
    echo "reproducible: $name $(sha256sum < "$deb" | cut -d' ' -f1)"
  else
    echo "reproducible: $name differs between the two builds" >&2
    command -v diffoscope >/dev/null && diffoscope "$deb" "$work/second/build/$name" >&2 || true
    status=1
  fi
done
exit $status
