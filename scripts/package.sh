#!/usr/bin/env bash
# Builds the Windows installer and portable zip (cross-built with MinGW-w64,
# NSIS) and the Debian package of sostav (with Debian's hardening flags, into
# /usr), and prints their paths, the .deb last.
# The dictionaries are made in SOSTAV_DICTIONARY_DIR (by default the project
# root, where scripts/make-dictionary.sh writes them), and copied.
# Usage: scripts/package.sh             all three
#        scripts/package.sh --windows   the two Windows files only
#        scripts/package.sh --windows-from BUILD
#                                       the two Windows files from the programs
#                                       of an optimised Windows build already
#                                       made (the windows-tests preset's)
#        scripts/package.sh --debian    the .deb only
# Then:  sudo apt-get install ./build/package/sostav_*.deb
#        or on Windows, build/package-windows/packages/sostav-*-setup.exe
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=build/package
windows_build=$root/build/package-windows
what=${1:-all}
case $what in
  all | --windows | --debian) ;;
  --windows-from)
    [[ $# -eq 2 ]] || what=usage
    # BUILD as the caller names it, from where the caller stands.
    [[ $what == usage ]] || windows_build=$(cd "$OLDPWD" && cd "$2" && pwd)
    ;;
  *) what=usage ;;
esac
if [[ $what == usage ]]; then
  echo "usage: scripts/package.sh [--windows | --windows-from BUILD | --debian]" >&2
  exit 2
fi
dictionaries=${SOSTAV_DICTIONARY_DIR:-$root}

scripts/setup.sh > /dev/null
# One date for every file of the package, the manual page's included, so that
# two builds of one commit give the same .deb: the latest changelog entry's.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l packaging/changelog -STimestamp)}
export SOURCE_DATE_EPOCH

if [[ $what != --debian ]]; then
  # Windows: optimised, without tests (or as the build given was made); the
  # packages' target is not part of `all`.
  if [[ $what != --windows-from ]]; then
    cmake -S . -B "$windows_build" -G Ninja --toolchain cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
      -DSOSTAV_BUILD_TESTS=OFF -DSOSTAV_BUILD_BENCH=OFF -DSOSTAV_DICTIONARY_DIR="$dictionaries" > /dev/null
  fi
  cmake --build "$windows_build" -j2 --target sostav_windows_packages >&2
  ls "$windows_build"/packages/sostav-*-setup.exe "$windows_build"/packages/sostav-*.zip
fi
[[ $what == --windows* ]] && exit 0

# The compiler and linker flags of Debian's packages, with every hardening.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
# Less their -g: the package's programs are stripped (CPACK_STRIP_FILES), so
# their debugging information would be compiled only to be thrown away.
CXXFLAGS=" $CXXFLAGS "
CXXFLAGS=${CXXFLAGS// -g / }
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$CXXFLAGS $CPPFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
  -DSOSTAV_BUILD_TESTS=OFF -DSOSTAV_BUILD_BENCH=OFF -DSOSTAV_DICTIONARY_DIR="$dictionaries" > /dev/null
cmake --build "$build" -j2 >&2
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB > /dev/null)
ls "$root/$build"/sostav_*.deb
