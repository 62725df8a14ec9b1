#!/usr/bin/env bash
# Runs a Windows program under Wine, in the one Wine prefix of the build
# folder (made on first use, some 12 seconds), as CTest's emulator and by
# the scripts. `scripts/wine.sh --stop` ends the prefix's wineserver, which
# otherwise outlives the programs and holds the output they inherited;
# `scripts/wine.sh --start` makes the prefix and starts the server alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$root/build/wine}
export WINEDEBUG=-all
# Wine makes the UTF-16 command line from the locale's bytes: Cyrillic
# arguments need a UTF-8 one. It also takes the Windows user's locale from it:
# SOSTAV_WINE_LOCALE=ru_RU.UTF-8 (any glibc locale in UTF-8) runs the program
# as a Russian user's, from glibc's data made once into the build folder, so
# that the system needs no locale of its own.
locale=${SOSTAV_WINE_LOCALE:-C.UTF-8}
if [[ $locale != C.UTF-8 ]]; then
  export LOCPATH=$root/build/locales
  if [[ ! -d $LOCPATH/$locale ]]; then
    mkdir -p "$LOCPATH"
    made=$(mktemp -d "$LOCPATH/.making.XXXXXX")
    localedef -i "${locale%%.*}" -f UTF-8 "$made/$locale"
    mv -T "$made/$locale" "$LOCPATH/$locale" 2>/dev/null || true  # another run made it first
    rm -rf "$made"
  fi
fi
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# Wine runs in the locale; this script (bash) in one it surely has.
wine() { env LANG="$locale" LC_ALL="$locale" /usr/lib/wine/wine64 "$@"; }
server=/usr/lib/wine/wineserver

if [[ "${1:-}" == "--stop" ]]; then
  # Ended, and waited for, so that the next program starts a new server.
  if [[ -d "$WINEPREFIX" ]]; then
    "$server" -k 2>/dev/null || true
    "$server" -w 2>/dev/null || true
  fi
  exit 0
fi

# The server is started by hand only in a folder that exists.
mkdir -p "$WINEPREFIX"
# The prefix is made once, by one of the programs started at the same time;
# the server is started here, apart from the program's output, so that no
# reader of that output waits for the server to end.
(
  flock 9
  "$server" -p </dev/null >/dev/null 2>&1 9>&- || true
  # The registry's files appear only when the server ends: a mark of our own
  # tells a made prefix.
  if [[ ! -f "$WINEPREFIX/.made" ]]; then
    wine wineboot --init </dev/null >/dev/null 2>&1 9>&-
    touch "$WINEPREFIX/.made"
  fi
) 9>"$WINEPREFIX.lock"
if [[ "${1:-}" == "--start" ]]; then
  # The first program of a server's session starts Wine's own services
  # (services.exe, winedevice.exe), which keep the output they inherit
  # open: a reader of that output, such as CTest listing the tests, would
  # wait for them. Started here, they hold nothing of anybody's.
  wine wineboot </dev/null >/dev/null 2>&1 || true
  exit 0
fi
exec env LANG="$locale" LC_ALL="$locale" /usr/lib/wine/wine64 "$@"
