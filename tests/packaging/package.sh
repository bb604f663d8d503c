# Sourced by the tests on the package that packaging/build made in $1: sets `deb` and
# `changes`, and unpacks the package into `root` (removed at exit). A test that is run without
# the package (its build was skipped) is skipped too.
out=$1
deb=$(ls "$out"/talveron_*.deb 2>/dev/null || true)
changes=$(ls "$out"/talveron_*.changes 2>/dev/null || true)
[ -n "$deb" ] && [ -n "$changes" ] || { echo "skipped: no package was built in $out"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root="$work/root"
dpkg-deb -x "$deb" "$root"
fail() { echo "$(basename "$0"): $*" >&2; exit 1; }
