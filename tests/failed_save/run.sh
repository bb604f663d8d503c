#!/bin/sh
# Plays each case of this folder against a save that cannot be written: the hero's record is
# written first, then a directory that is not empty stands where the save's temporary file goes.
# Usage: run.sh RUNNER CASE.scn
set -eu
runner=$1
case=$2
here=$(dirname "$0")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$runner" --dir "$dir" "$here/hero.scn" >/dev/null
mkdir -p "$dir/tv_data.tmp/kept"
"$runner" --dir "$dir" "$case"
