#!/usr/bin/env bash
# Builds the Debian package of sostav (with Debian's hardening flags, into
# /usr) and prints the path of the .deb.
# The dictionaries are made in SOSTAV_DICTIONARY_DIR (by default the project
# root, where scripts/make-dictionary.sh writes them), and copied.
# Usage: scripts/package.sh        Then: sudo apt-get install ./build/package/sostav_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=build/package

scripts/setup.sh > /dev/null
# One date for every file of the package, the manual page's included, so that
# two builds of one commit give the same .deb: the latest changelog entry's.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l packaging/changelog -STimestamp)}
export SOURCE_DATE_EPOCH
# The compiler and linker flags of Debian's packages, with every hardening.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$CXXFLAGS $CPPFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
  -DSOSTAV_BUILD_TESTS=OFF -DSOSTAV_BUILD_BENCH=OFF -DSOSTAV_DICTIONARY_DIR="${SOSTAV_DICTIONARY_DIR:-$root}" > /dev/null
cmake --build "$build" -j2 >&2
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB > /dev/null)
ls "$root/$build"/sostav_*.deb
