#!/bin/sh
# Builds the Debian package of this checkout into OUT_DIR (talveron_VERSION_ARCH.deb, its
# -dbgsym package, .buildinfo and .changes), and its source package (.dsc and .tar.xz):
#   packaging/build-deb.sh OUT_DIR
# dpkg-buildpackage builds inside the source tree and writes its results beside it, so the
# checkout's files (tracked and new, not ignored ones) are copied to OUT_DIR/talveron-VERSION
# first and built there: the checkout and its build folders stay untouched. The copies carry
# the time of copying, not the checkout's, so that a second build tells whether any file time
# leaks into the package.
set -eu
out=$1
source=$(cd "$(dirname "$0")/.." && pwd)
for tool in git dpkg-buildpackage dh; do
  command -v "$tool" >/dev/null || {
    echo "build-deb: $tool is not installed (make deps installs it)" >&2
    exit 1
  }
done
version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
tree="$out/talveron-$version"
rm -rf "$tree" "$out"/talveron*_"$version"_* "$out"/talveron_"$version".*
mkdir -p "$tree"
git -C "$source" ls-files -z --cached --others --exclude-standard |
  tar -C "$source" --null --files-from=- --ignore-failed-read -cf - |
  tar -C "$tree" -m -xf -
(cd "$out" && dpkg-source -b "talveron-$version")
(cd "$tree" && dpkg-buildpackage -us -uc -b -J"$(nproc)")
rm -rf "$tree"
ls "$out"/talveron*_"$version"_* "$out"/talveron_"$version".dsc
